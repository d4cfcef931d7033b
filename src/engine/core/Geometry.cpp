/*
 * Overlap tests for boxes and the meeting of a ray with a plane.
 */
#include "engine/core/Geometry.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
    // A point is a box without extent, so points on the faces count as inside.
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes overlap when their centers are no further apart on each axis than both half sizes
    // together; touching is enough.
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

std::optional<float> Ray::DistanceToPlane(Vector3 planePoint, Vector3 planeNormal) const {
    const float approach = glm::dot(direction, planeNormal);
    // Near zero the ray runs along the plane, and the division below would blow up.
    if (std::abs(approach) < 1e-6F) {
        return std::nullopt;
    }
    const float distance = glm::dot(planePoint - origin, planeNormal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace Engine
