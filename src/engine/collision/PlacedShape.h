#pragma once

#include "engine/collision/Physics.h"

namespace Engine {

/// A collider's shape at its place in the world. All of the engine's use of Bullet is behind this.
class PlacedShape {
public:
    PlacedShape() = default;
    PlacedShape(ColliderForm form, Vector3 center, Quaternion rotation);

    [[nodiscard]] const Bounds& GetBounds() const { return bounds; }
    /// The hit names no collider.
    [[nodiscard]] std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance) const;
    /// Shapes that merely touch do not overlap.
    [[nodiscard]] bool Overlaps(const PlacedShape& other) const;

private:
    [[nodiscard]] bool Contains(Vector3 localPoint) const;

    ColliderForm form;
    Quaternion rotation;
    Bounds bounds;
    float reach = 0; ///< No point of the shape is farther from its centre.
};

} // namespace Engine
