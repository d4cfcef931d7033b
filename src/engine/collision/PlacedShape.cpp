/*
 * Places a form in the world and answers ray casts and overlap tests on it, with cheap checks
 * ahead of the exact ones. The constructor derives a bounding box and a reach, which reject most
 * of the work of a far-off shape. Casts are done in the shape's own frame, boxes by a direct slab
 * test and capsules by Bullet's general cast. Overlaps hands both shapes to Bullet's GJK with EPA
 * for the depth.
 */
#include "engine/collision/PlacedShape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

namespace Engine {
namespace {

/// Less than this is rounding: a building that stands on the ground does not overlap it.
constexpr float ContactDepth = 0.002F;
/// A cast starts and ends this far clear of the shape.
constexpr float CastClearance = 0.5F;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform ToBullet(Vector3 position, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

// From the centre to the middle of either cap: a radius of 0.5 and a half height of 1 give 0.5.
// Zero makes a sphere.
float HalfSpine(const ColliderForm& form) {
    return form.extents.y - form.extents.x;
}

// The Bullet shape lives on the stack for the length of the call, so `use` must not keep a pointer
// to it. Both branches must return the same type.
template <class Use> auto WithShape(const ColliderForm& form, Use use) {
    if (form.isRound) {
        btCapsuleShape capsule(form.extents.x, 2 * HalfSpine(form));
        return use(capsule);
    }
    btBoxShape box(ToBullet(form.extents));
    box.setMargin(ContactDepth); // The margin rounds a box's corners.
    return use(box);
}

struct SegmentHit {
    float fraction;
    Vector3 normal;
};

/// The general cast iterates, and is too coarse for a ground that is hundreds of units wide.
std::optional<SegmentHit> CastAtBox(Vector3 extents, Vector3 from, Vector3 to) {
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    // `fraction` goes in as the far limit of the segment and comes out as the point of entry.
    if (!btRayAabb(ToBullet(from), ToBullet(to), ToBullet(-extents), ToBullet(extents), fraction, normal)) {
        return std::nullopt;
    }
    // It names the axis of the face, but not reliably the side.
    const Vector3 axis = FromBullet(normal);
    // A normal has to face the ray: for a ray towards +x, an axis of (1, 0, 0) is turned into (-1,
    // 0, 0).
    return SegmentHit{fraction, glm::dot(axis, to - from) > 0 ? -axis : axis};
}

std::optional<SegmentHit> CastAtConvex(const btConvexShape& shape, Vector3 from, Vector3 to) {
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(ToBullet(from, {}), ToBullet(to, {}), &object, &shape,
                                    btTransform::getIdentity(), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return SegmentHit{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
}

} // namespace

PlacedShape::PlacedShape(ColliderForm form, Vector3 center, Quaternion rotation)
    : form(form), rotation(rotation), reach(form.isRound ? form.extents.y : Length(form.extents)) {
    // A box spreads along each world axis by the sum of its turned half sizes: (2, 1, 1) turned 45
    // degrees about z gives about (2.12, 2.12, 1). For a capsule only the spine is turned, and the
    // radius is added on every side.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const glm::mat3 spans(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    bounds = {center, form.isRound ? spans[1] * HalfSpine(form) + form.extents.x : spans * form.extents};
}

// `abreast` is how far along the ray the centre is passed, which needs a direction of unit length.
// Only the stretch around the shape is cast, so an infinite `maxDistance` still gives a short
// segment: a centre 10 ahead with a reach of 1 is cast at from 8.5 to 11.5.
std::optional<RaycastHit> PlacedShape::Cast(const Ray& ray, float maxDistance) const {
    const float abreast = glm::dot(bounds.center - ray.origin, ray.direction);
    const float near = std::max(abreast - reach - CastClearance, 0.0F);
    const float far = std::min(abreast + reach + CastClearance, maxDistance);
    // Rejects a shape that lies behind the origin, beyond the limit or off to the side. Written as
    // a negation, the first test also turns away NaN.
    if (!(near < far) || SqrDistance(ray.At(abreast), bounds.center) > reach * reach) {
        return std::nullopt;
    }
    const Quaternion toLocal = glm::conjugate(rotation);
    const Vector3 from = toLocal * (ray.At(near) - bounds.center);
    const Vector3 to = toLocal * (ray.At(far) - bounds.center);
    // `near` lies outside the shape unless it was clamped to 0, so this is true only when the ray
    // itself starts inside.
    if (Contains(from)) {
        return std::nullopt;
    }
    const auto hit =
        form.isRound
            ? WithShape(form, [&](const btConvexShape& shape) { return CastAtConvex(shape, from, to); })
            : CastAtBox(form.extents, from, to);
    if (!hit) {
        return std::nullopt;
    }
    // The fraction is of the clipped segment, not of the whole ray: a sixth of the way from 8.5 to
    // 11.5 is a distance of 9.
    const float distance = LerpUnclamped(near, far, hit->fraction);
    return RaycastHit{nullptr, ray.At(distance), rotation * hit->normal, distance};
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (!bounds.Intersects(other.bounds)) {
        return false;
    }
    // Poses are taken relative to this shape's centre, which keeps the numbers small, and so
    // precise, far from the world's origin.
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet({}, rotation);
    poses.m_transformB = ToBullet(other.bounds.center - bounds.center, other.rotation);
    return WithShape(form, [&](const btConvexShape& first) {
        return WithShape(other.form, [&](const btConvexShape& second) {
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver depth;
            btPointCollector nearest;
            btGjkPairDetector(&first, &second, &simplex, &depth).getClosestPoints(poses, nearest, nullptr);
            // A negative distance is a depth: shapes 0.001 deep in each other merely touch, while
            // 0.003 is an overlap.
            return nearest.m_hasResult && nearest.m_distance < -ContactDepth;
        });
    });
}

bool PlacedShape::Contains(Vector3 localPoint) const {
    if (!form.isRound) {
        return Bounds{{}, form.extents}.Contains(localPoint);
    }
    // The nearest point of the spine: with a half spine of 0.5, a point at y = 0.8 is measured
    // from y = 0.5.
    const Vector3 onSpine = Axis::Up * Clamp(localPoint.y, -HalfSpine(form), HalfSpine(form));
    return Distance(localPoint, onSpine) <= form.extents.x;
}

} // namespace Engine
