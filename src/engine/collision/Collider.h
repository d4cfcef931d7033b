#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The size of a shape once its object's scale is applied.
struct ColliderForm {
    bool isRound = false; ///< An upright capsule of radius `extents.x`; else a box.
    Vector3 extents;      ///< Half the size along each of the object's axes.
};

/// A shape that rays hit and that touches others, on its object's layer, while it is active and enabled. It
/// follows its object's pose and scale, and pushes nothing.
class Collider : public Component {
public:
    static void Describe(Class<Collider>& type);

    /// A contact is reported when at least one of the two is a trigger. Rays hit triggers too.
    void SetTrigger(bool value) { isTrigger = value; }
    /// In the object's own units.
    [[nodiscard]] Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    // Raised after a fixed step, with the other collider. Contacts are only looked for around colliders that
    // have subscribers. One that is switched off or destroyed goes without an exit.
    [[nodiscard]] Event<Collider&>& TriggerEntered();
    [[nodiscard]] Event<Collider&>& TriggerExited();

protected:
    /// `scale` has no negative part.
    [[nodiscard]] virtual ColliderForm FormAt(Vector3 scale) const = 0;
    void OnShapeChanged();

private:
    friend class CollisionWorld;

    static constexpr int Unlisted = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    Vector3 center;
    bool isTrigger = false;
    bool isWatched = false;
    int listedLayer = Unlisted; ///< Where the world keeps it, while it is enabled.
    std::size_t listedIndex = 0;
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerExited;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Class<BoxCollider>& type);

    [[nodiscard]] Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    [[nodiscard]] ColliderForm FormAt(Vector3 scale) const override;

    Vector3 size{1, 1, 1};
};

/// Stays round: the largest of the object's scales counts.
class SphereCollider final : public Collider {
public:
    static void Describe(Class<SphereCollider>& type);

    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);

private:
    [[nodiscard]] ColliderForm FormAt(Vector3 scale) const override;

    float radius = 0.5F;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Class<CapsuleCollider>& type);

    [[nodiscard]] float Radius() const { return radius; }
    [[nodiscard]] float Height() const { return height; }
    void SetSize(float newRadius, float newHeight);

private:
    [[nodiscard]] ColliderForm FormAt(Vector3 scale) const override;

    float radius = 0.5F;
    float height = 2; ///< From tip to tip.
};

} // namespace Engine
