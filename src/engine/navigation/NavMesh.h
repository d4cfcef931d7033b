#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class App;
class ClassRegistry;

/// Bit n stands for ground of area n (NavGround).
using NavAreaMask = std::uint32_t;
inline constexpr NavAreaMask AllNavAreas = ~0U;

enum class NavPathStatus { complete, partial, none };

/// The answer to a path query. Reusing one for the next query reuses its storage.
class NavPath {
public:
    [[nodiscard]] NavPathStatus Status() const { return status; }
    /// Where it ends: for a partial path, as near to the wanted point as one can get.
    [[nodiscard]] Vector3 End() const { return end; }
    /// Its start, its turns and its end; empty without a path. Read them before an obstacle changes.
    [[nodiscard]] std::vector<Vector3> Corners() const;

private:
    friend class NavGraph;
    friend class NavCrowd;

    NavPathStatus status = NavPathStatus::none;
    std::uint32_t revision = 0; ///< Of the mesh that its polygons belong to.
    Vector3 start;
    Vector3 end;
    std::vector<std::uint32_t> polygons;
};

/// Questions about the walkable ground of the scene. It lies at height 0. Grounds and obstacles count from
/// the moment that they are switched on or off; an obstacle's move counts from the next navigation step.
namespace NavMesh {

/// Changes whenever polygons may have come or gone.
[[nodiscard]] std::uint32_t Revision();
/// The nearest walkable point, if one lies within `radius`.
[[nodiscard]] std::optional<Vector3> NearestPoint(Vector3 center, float radius,
                                                  NavAreaMask areas = AllNavAreas);
/// An end that is off the mesh stands for the nearest walkable point, if there is one close by.
void CalculatePath(Vector3 from, Vector3 to, NavAreaMask areas, NavPath& path);

} // namespace NavMesh

void RegisterNavigationClasses(ClassRegistry& classes);
void InstallNavigation(App& app);

} // namespace Engine
