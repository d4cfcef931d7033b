/*
 * Passes the scene's navigation questions on to the current NavGraph, and has the app's navigation
 * phase step the crowd.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/app/App.h"
#include "engine/content/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/NavGround.h"
#include "engine/navigation/NavObstacle.h"

namespace Engine {

std::vector<Vector3> NavPath::Corners() const {
    std::vector<Vector3> corners;
    NavGraph::Current().FindCorners(*this, corners);
    return corners;
}

std::uint32_t NavMesh::Revision() {
    return NavGraph::Current().Revision();
}

std::optional<Vector3> NavMesh::NearestPoint(Vector3 center, float radius, NavAreaMask areas) {
    const auto found = NavGraph::Current().Locate(center, radius, areas);
    // This distance counts height too: a center 3 above the ground finds nothing with a radius of
    // 2, even with walkable ground right below it.
    return found && Distance(found->point, center) <= radius ? std::optional(found->point) : std::nullopt;
}

void NavMesh::CalculatePath(Vector3 from, Vector3 to, NavAreaMask areas, NavPath& path) {
    NavGraph::Current().FindPath(from, to, areas, path);
}

void RegisterNavigationClasses(ClassRegistry& classes) {
    classes.Add<NavAgent, NavGround, NavObstacle>();
}

void InstallNavigation(App& app) {
    app.On(Phase::navigation, [] {
        // Obstacles do not report their own moves, so they must be marked for another look before
        // the crowd steps.
        NavGraph::Current().ReviewObstacles();
        NavCrowd::Current().Step(Time::Delta());
    });
}

} // namespace Engine
