/*
 * Declares the switchable, posable child of a model and the handler that stores its state. Reads
 * of the local pose and of the switch come from the stored fields, so they work without an object.
 * World position and rotation come from the object while there is one, and otherwise from the main
 * transform and the values kept relative to it.
 */
#pragma once

#include "warloom/entities/model/ModelChildHandler.h"

namespace Warloom {

/// A child of a model that can be switched and posed.
class IModelChildTransform : public virtual IModelChild {
public:
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    [[nodiscard]] virtual bool IsActiveCached() const = 0;
    /// While cached, the object stays at `statePreCache` and changes of IsActive wait.
    virtual void SetActiveCached(bool isActiveCached, bool statePreCache) = 0;
    [[nodiscard]] virtual Vector3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vector3 value) = 0;
    [[nodiscard]] virtual Vector3 Position() const = 0;
    virtual void SetPosition(Vector3 value) = 0;
    [[nodiscard]] virtual Quaternion LocalRotation() const = 0;
    virtual void SetLocalRotation(Quaternion value) = 0;
    [[nodiscard]] virtual Quaternion Rotation() const = 0;
    virtual void SetRotation(Quaternion value) = 0;
    [[nodiscard]] virtual Vector3 LocalScale() const = 0;
    virtual void SetLocalScale(Vector3 value) = 0;
};

/// Keeps the switch and the pose of a model's child. While nothing shows it, it moves with the model.
class ModelChildTransformHandler final : public ModelChildHandler<SceneObject>,
                                         public virtual IModelChildTransform {
public:
    ModelChildTransformHandler(SceneObject& mainTransform, SceneObject& initial, int indexKey);

    [[nodiscard]] SceneObject* MainTransform() const { return mainTransform; }

    // Gives the wanted state, which while cached can differ from what the object shows.
    bool IsActive() const override { return heldBackIsActive.value_or(isActive); }
    void SetIsActive(bool value) override;
    bool IsActiveCached() const override { return heldBackIsActive.has_value(); }
    void SetActiveCached(bool isActiveCached, bool statePreCache) override;

    Vector3 LocalPosition() const override { return localPosition; }
    void SetLocalPosition(Vector3 value) override;
    Vector3 Position() const override;
    void SetPosition(Vector3 value) override;
    Quaternion LocalRotation() const override { return localRotation; }
    void SetLocalRotation(Quaternion value) override;
    Quaternion Rotation() const override;
    void SetRotation(Quaternion value) override;
    Vector3 LocalScale() const override { return localScale; }
    void SetLocalScale(Vector3 value) override;

private:
    void OnShow() override;
    // Undoes the main rotation, and Rotation() multiplies it back in. With turns about one axis, a
    // main of 90 degrees and a child of 120 keep 30; once the main stands at 180, the child is at
    // 210.
    [[nodiscard]] Quaternion ToMain(Quaternion world) const {
        return glm::inverse(mainTransform->Rotation()) * world;
    }

    // Must stay declared before rotationToMain: members are built in this order, and the
    // constructor calls ToMain, which reads this one.
    Ref<SceneObject> mainTransform;
    // The state last applied, which while cached is `statePreCache`.
    bool isActive;
    // Has a value exactly while cached, and then holds the state to apply at the end.
    std::optional<bool> heldBackIsActive;
    Vector3 localPosition;
    Vector3 positionToMain;
    Quaternion localRotation;
    Quaternion rotationToMain;
    Vector3 localScale;
};

} // namespace Warloom
