#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class SceneObject;

/// An axis-aligned patch of the ground plane, in world x and z.
struct GroundRect {
    Vector2 min;
    Vector2 max;

    [[nodiscard]] GroundRect Grown(float margin) const { return {min - margin, max + margin}; }
    [[nodiscard]] bool Intersects(const GroundRect& other) const;
};

/// The shadow that a ground or an obstacle casts on the ground plane: a turned rectangle or a disc.
class Footprint {
public:
    /// `center` and `size` are in the object's own units. Only its yaw counts.
    [[nodiscard]] static Footprint OfBox(const SceneObject& object, Vector3 center, Vector3 size);
    [[nodiscard]] static Footprint OfCylinder(const SceneObject& object, Vector3 center, float radius);

    [[nodiscard]] GroundRect Rect() const;
    [[nodiscard]] bool Contains(Vector2 point) const;
    [[nodiscard]] bool Covers(const GroundRect& rect) const;
    bool operator==(const Footprint&) const = default;

    std::optional<int> area; ///< Unset for what cannot be walked on.

private:
    Vector2 center;
    Vector2 extents;
    Vector2 right{1, 0};
    bool isRound = false;
};

[[nodiscard]] inline Vector2 OnGround(Vector3 point) {
    return {point.x, point.z};
}

} // namespace Engine
