/*
 * Wraps the physics raycast for one layer mask. The version that returns a point builds on the one
 * that returns a bool, and adds the log entry for a miss.
 */
#include "warloom/match/utilities/RaycastHitter.h"

#include "engine/collision/Physics.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

bool RaycastHitter::Hit(const Engine::Ray& ray, Engine::RaycastHit& hit) const {
    const std::optional<Engine::RaycastHit> found = Engine::Physics::Raycast(ray, Engine::Infinity, mask);
    // A miss overwrites `hit` with a default one, so no result of an earlier cast stays in it. The
    // other version returns its point from this default.
    hit = found.value_or(Engine::RaycastHit());
    return found.has_value();
}

Vector3 RaycastHitter::Hit(const Engine::Ray& ray) const {
    Engine::RaycastHit hit;
    if (!Hit(ray, hit)) {
        WarloomHelper::LogError(
            "[RaycastHitter] Unable to raycast hit target mask. If this is happening at or near the edge of "
            "the map with a zoomed out camera then this is usually caused by the camera borders not being "
            "able to cast a ray that hits the base terrain. Please follow error trace to see where this "
            "request is coming from.");
    }
    return hit.point;
}

} // namespace Warloom
