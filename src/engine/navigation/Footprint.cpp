/*
 * Flattens the box or cylinder of a scene object onto world x and z and answers questions of
 * overlap there. A disc keeps the default `right` and equal extents, so Rect needs no case of its
 * own for it.
 */
#include "engine/navigation/Footprint.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

bool GroundRect::Intersects(const GroundRect& other) const {
    // Rectangles that only touch intersect too.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

Footprint Footprint::OfBox(const SceneObject& object, Vector3 center, Vector3 size) {
    const float yaw = object.EulerAngles().y * DegreesToRadians;
    Footprint box;
    box.center = OnGround(object.LocalToWorld(center));
    box.extents = OnGround(glm::abs(size * object.Scale())) / 2.0F;
    // The object's x axis on the ground: a yaw of 90 degrees gives (0, -1).
    box.right = {Cos(yaw), -Sin(yaw)};
    return box;
}

Footprint Footprint::OfCylinder(const SceneObject& object, Vector3 center, float radius) {
    const Vector3 radii = glm::abs(radius * object.Scale());
    Footprint disc;
    disc.center = OnGround(object.LocalToWorld(center));
    // Under uneven scale the disc takes the larger radius.
    disc.extents = Vector2(std::max(radii.x, radii.z));
    disc.isRound = true;
    return disc;
}

GroundRect Footprint::Rect() const {
    const Vector2 along = glm::abs(right);
    // Extents (2, 1) turned by 90 degrees give (0, 2) + (1, 0) = (1, 2).
    const Vector2 half = along * extents.x + Vector2(along.y, along.x) * extents.y;
    return {center - half, center + half};
}

bool Footprint::Contains(Vector2 point) const {
    const Vector2 offset = point - center;
    if (isRound) {
        return SqrLength(offset) <= extents.x * extents.x;
    }
    // Measures the offset along the box's own two axes.
    return std::abs(offset.x * right.x + offset.y * right.y) <= extents.x &&
           std::abs(offset.y * right.x - offset.x * right.y) <= extents.y;
}

bool Footprint::Covers(const GroundRect& rect) const {
    // Four corners suffice, since both shapes are convex.
    return Contains(rect.min) && Contains(rect.max) && Contains({rect.min.x, rect.max.y}) &&
           Contains({rect.max.x, rect.min.y});
}

} // namespace Engine
