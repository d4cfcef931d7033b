#pragma once

#include "engine/collision/Collider.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class App;
class ClassRegistry;

struct RaycastHit {
    Collider* collider = nullptr; ///< Make a Ref of it to keep it past this frame.
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Questions about the colliders as they stand now, triggers included. A ray does not hit a collider in which
/// it starts, and an empty mask hits nothing.
namespace Physics {

inline constexpr LayerMask DefaultMask = ~LayerMask::Of(Layers::IgnoreRaycast);

/// The nearest hit.
[[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                                LayerMask mask = DefaultMask);
/// One hit for each collider on the way, the nearest first.
[[nodiscard]] std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                                 LayerMask mask = DefaultMask);
/// The nearest hit of each ray; much cheaper than asking one by one.
[[nodiscard]] std::vector<std::optional<RaycastHit>> RaycastBatch(std::span<const Ray> rays,
                                                                  float maxDistance, LayerMask mask);
/// The first hit between two points.
[[nodiscard]] std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask mask = DefaultMask);

} // namespace Physics

void RegisterCollisionClasses(ClassRegistry& classes);
void InstallCollision(App& app);

} // namespace Engine
