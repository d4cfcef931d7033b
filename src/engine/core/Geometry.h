#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// An axis-aligned rectangle, given by its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The lower and left edges belong to the rectangle, the other two do not.
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents; ///< Half the size.

    [[nodiscard]] Vector3 Min() const { return center - extents; }
    [[nodiscard]] Vector3 Max() const { return center + extents; }
    [[nodiscard]] Vector3 Size() const { return extents * 2.0F; }
    [[nodiscard]] bool Contains(Vector3 point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::Forward; ///< Of length 1.

    [[nodiscard]] Vector3 At(float distance) const { return origin + direction * distance; }
    /// How far along the ray the plane lies; none when it is parallel or behind.
    [[nodiscard]] std::optional<float> DistanceToPlane(Vector3 planePoint, Vector3 planeNormal) const;
};

} // namespace Engine
