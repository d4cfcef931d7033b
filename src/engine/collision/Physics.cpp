/*
 * Answers ray questions by casting at the bodies that CollisionWorld shows for a mask, and hooks
 * the collision module into the app. Each cast goes through the body's placed shape, which ForEach
 * has just brought up to date. The queries differ in what they keep: the nearest hit, all hits, or
 * the nearest for each ray.
 */
#include "engine/collision/Physics.h"

#include "engine/app/App.h"
#include "engine/collision/CollisionWorld.h"
#include "engine/collision/RigidBody.h"
#include "engine/content/ClassRegistry.h"

#include <algorithm>

namespace Engine {
namespace {

using Body = CollisionWorld::Body;

// A placed shape does not know whose it is, so the collider is filled in here.
std::optional<RaycastHit> Cast(const Body& body, const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> hit = body.shape.Cast(ray, maxDistance);
    if (hit) {
        hit->collider = body.collider;
    }
    return hit;
}

// The comparison is strict, so of two hits at the same distance the one seen first stays.
void KeepNearer(std::optional<RaycastHit>& nearest, const std::optional<RaycastHit>& hit) {
    if (hit && (!nearest || hit->distance < nearest->distance)) {
        nearest = hit;
    }
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    CollisionWorld::Current().ForEach(
        mask, [&](const Body& body) { KeepNearer(nearest, Cast(body, ray, maxDistance)); });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    CollisionWorld::Current().ForEach(mask, [&](const Body& body) {
        if (const auto hit = Cast(body, ray, maxDistance)) {
            hits.push_back(*hit);
        }
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

// Bodies are the outer loop, so each is refreshed once for the whole batch, not once for each ray.
// Result i belongs to ray i, and is empty for a miss.
std::vector<std::optional<RaycastHit>> Physics::RaycastBatch(std::span<const Ray> rays, float maxDistance,
                                                             LayerMask mask) {
    std::vector<std::optional<RaycastHit>> nearest(rays.size());
    CollisionWorld::Current().ForEach(mask, [&](const Body& body) {
        for (std::size_t i = 0; i < rays.size(); ++i) {
            KeepNearer(nearest[i], Cast(body, rays[i], maxDistance));
        }
    });
    return nearest;
}

// The length of the line is the cast's limit: from (0, 0, 0) to (0, 0, 5), a collider that begins
// at z = 7 is not reached.
std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask mask) {
    return Raycast({from, Normalized(to - from)}, Distance(from, to), mask);
}

void RegisterCollisionClasses(ClassRegistry& classes) {
    classes.Add<BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
}

void InstallCollision(App& app) {
    app.On(Phase::contacts, [] { CollisionWorld::Current().ReportContacts(); });
}

} // namespace Engine
