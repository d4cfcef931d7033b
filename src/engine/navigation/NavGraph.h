#pragma once

#include "engine/navigation/Footprint.h"
#include "engine/navigation/NavBlocks.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Ref.h"

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

class NavGround;
class NavObstacle;

/// The app's navigation mesh. It collects changes of grounds and obstacles, and bakes them when it is next
/// asked.
class NavGraph {
public:
    /// A path through more polygons than this is cut short, and partial.
    static constexpr int MaxPathPolygons = 512;

    struct Location {
        std::uint32_t polygon;
        Vector3 point;
    };
    class Reader;

    [[nodiscard]] static NavGraph& Current();

    NavGraph();
    ~NavGraph();

    void Add(NavGround& ground);
    void Remove(NavGround& ground);
    void Add(NavObstacle& obstacle);
    /// Has the obstacles looked at again before the next answer.
    void ReviewObstacles() { obstaclesChanged = true; }

    /// Changes whenever polygons may have come or gone.
    [[nodiscard]] std::uint32_t Revision();
    /// The nearest walkable point within `reach` on the ground plane.
    [[nodiscard]] std::optional<Location> Locate(Vector3 point, float reach, NavAreaMask areas);
    /// Where an agent at that point starts to walk.
    [[nodiscard]] std::optional<Location> LocateStart(Vector3 point, NavAreaMask areas);
    void FindPath(Vector3 from, Vector3 to, NavAreaMask areas, NavPath& path);
    void FindCorners(const NavPath& path, std::vector<Vector3>& corners);
    /// Whether one can walk there in a straight line.
    [[nodiscard]] bool CanSee(const Location& from, Vector3 to, NavAreaMask areas) const;
    /// As far towards a point close by as the walls allow.
    [[nodiscard]] Location Slide(const Location& from, Vector3 to, NavAreaMask areas) const;
    /// For polygons of the present revision.
    [[nodiscard]] dtNavMeshQuery& Query() { return *query; }

private:
    friend Reader;

    struct Obstacle {
        Ref<NavObstacle> component;
        std::optional<Footprint> carved; ///< What the mesh shows of it.
    };

    [[nodiscard]] static std::optional<Footprint> FootprintOf(const NavObstacle* obstacle);
    void Update();
    void StartMesh();
    void CollectObstacleChanges();
    void MarkStale(const GroundRect& rect);
    void BakeStaleTiles();
    [[nodiscard]] bool FindPolygons(Location start, Location end, NavAreaMask areas, NavPath& path);
    /// The query's filter, letting these areas pass until the next call.
    [[nodiscard]] const dtQueryFilter& FilterFor(NavAreaMask areas);

    std::vector<NavGround*> grounds;
    std::vector<Footprint> groundFootprints;
    std::vector<Obstacle> obstacles;
    std::vector<glm::ivec2> staleTiles;
    bool groundsChanged = false;
    bool obstaclesChanged = false;
    std::uint32_t revision = 1;
    GroundRect extent;
    std::unique_ptr<dtNavMesh> mesh; ///< Null without ground.
    NavBlocks blocks;                ///< Of the mesh as it stands.
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter; ///< For each search's areas in turn.
};

/// Reads the graph's mesh as it stands, through a query of its own, so that each thread of a parallel pass
/// can have one. It bakes nothing and never changes the graph: use it only while nobody adds, moves or
/// removes grounds and obstacles, after the graph's `Revision()` has brought the mesh up to date.
class NavGraph::Reader {
public:
    Reader();
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// As the graph's own.
    [[nodiscard]] std::optional<Location> Locate(Vector3 point, float reach, NavAreaMask areas);
    [[nodiscard]] bool CanSee(const Location& from, Vector3 to, NavAreaMask areas);
    [[nodiscard]] Location Slide(const Location& from, Vector3 to, NavAreaMask areas);

private:
    /// The graph of the app, with the query attached to its present mesh.
    const NavGraph& Graph();

    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter; ///< For each look-up's or slide's areas in turn.
    const dtNavMesh* attached = nullptr;
    std::uint32_t attachedRevision = 0;
};

} // namespace Engine
