/*
 * Keeps a Detour navigation mesh in step with the grounds and obstacles of the app, and answers
 * questions on it. Changes to the grounds merely set a flag; Update later starts a mesh anew or
 * collects stale tiles, then bakes those in one go. Locate, FindPath and FindCorners go through
 * Update first, while CanSee and Slide take the mesh as it is. A revision number rises with every
 * rebuild, which is how paths and readers notice that their polygons are out of date. A Reader
 * shares the mesh but brings its own query and filter, the two things that a search writes to.
 */
#include "engine/navigation/NavGraph.h"

#include "engine/collision/Collider.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavGround.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavPolygons.h"
#include "engine/navigation/NavTileBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Locations and paths hand their polygons straight to Detour by pointer, so the types must match
// exactly. A Detour built with 64-bit references stops the build here.
static_assert(std::is_same_v<dtPolyRef, std::uint32_t>);

// A search that runs out of nodes still yields a way to the polygon nearest to the goal that it
// came upon, so the path ends up partial.
constexpr int MaxSearchNodes = 8192;
/// A wanted end this near to the mesh counts as reached by a path to the mesh's edge.
constexpr float EndTolerance = 1;
/// Far enough for an agent to walk out from under a building that was put on it.
constexpr float StartReach = 8;
/// How far from the mesh a point may be and still get a partial path.
constexpr float EndReach = 64;

// A polygon passes when it shares at least one flag with `areas`, so a mask of 0 lets none pass.
// The cast keeps the low 16 bits.
dtQueryFilter Filter(NavAreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

// Tiles that a rectangle touches, with both ends included; the y of a tile runs along the world's
// z. A rectangle from 0 to exactly one TileSize on both axes gives first 0 and last 1, hence a
// Count of 4.
struct TileRange {
    glm::ivec2 first;
    glm::ivec2 last;

    explicit TileRange(const GroundRect& rect)
        : first(glm::floor(rect.min / NavTileBaker::TileSize)),
          last(glm::floor(rect.max / NavTileBaker::TileSize)) {}
    [[nodiscard]] int Count() const { return (last.x - first.x + 1) * (last.y - first.y + 1); }
};

/// Through the polygons that `filter` lets pass.
std::optional<NavGraph::Location> LocateOn(const dtNavMesh& mesh, const dtNavMeshQuery& query,
                                           const dtQueryFilter& filter, const GroundRect& extent,
                                           Vector3 point, float reach) {
    const Vector2 center = OnGround(point);
    if (!GroundRect{center - reach, center + reach}.Intersects(extent)) {
        return std::nullopt;
    }
    // The query visits every tile in its box, so the box stops at the far side of the ground.
    const Vector2 span = glm::min(Vector2(reach), glm::max(extent.max - center, center - extent.min));
    // With ground from 0 to 100, a point at 30 and an endless reach, the half size is max(70, 30)
    // = 70, which still covers all the ground.
    const Vector3 halfSize(span.x, 1, span.y);
    const Vector3 flat = Flat(point);
    NavGraph::Location found{};
    query.findNearestPoly(&flat.x, &halfSize.x, &filter, &found.polygon, &found.point.x);
    found.point.y = 0;
    if (found.polygon != 0) {
        found.point = NavPolygons::OntoWall(mesh, found.polygon, found.point, flat);
    }
    // The search box is square, the reach is round: with a reach of 1, a point 0.9 away on both
    // axes lies in the box but is about 1.27 away, and is refused.
    return found.polygon != 0 && Distance(found.point, flat) <= reach ? std::optional(found) : std::nullopt;
}

bool CanSeeOn(const dtNavMesh& mesh, const NavBlocks& blocks, const NavGraph::Location& from, Vector3 to,
              NavAreaMask areas) {
    // A no from the blocks settles nothing, so the walk over the polygons then decides.
    return blocks.SureToSee(mesh, areas, from.polygon, from.point, to) ||
           NavPolygons::Sees(mesh, areas, from.polygon, from.point, to);
}

/// Through the polygons that `filter` lets pass.
NavGraph::Location SlideOn(const dtNavMesh& mesh, dtNavMeshQuery& query, const dtQueryFilter& filter,
                           const NavGraph::Location& from, Vector3 to) {
    constexpr int MaxVisited = 16;
    std::array<dtPolyRef, MaxVisited> visited;
    int count = 0;
    Vector3 reached;
    query.moveAlongSurface(from.polygon, &from.point.x, &to.x, &filter, &reached.x, visited.data(), &count,
                           MaxVisited);
    // Detour visits nothing when it rejects the start, as with a polygon that a bake has replaced.
    // `reached` is then unset, so the place stays as it was.
    if (count == 0) {
        return from;
    }
    // The visited polygons run from the start to where the slide ended, so the last one holds the
    // new place.
    return {visited[count - 1], NavPolygons::OntoWall(mesh, visited[count - 1], Flat(reached), Flat(to))};
}

} // namespace

NavGraph& NavGraph::Current() {
    static AppStatic<NavGraph> graph;
    return *graph;
}

// The query has no mesh until StartMesh attaches one, and the filter lets nothing pass until
// FilterFor sets its areas.
NavGraph::NavGraph()
    : query(std::make_unique<dtNavMeshQuery>()), filter(std::make_unique<dtQueryFilter>(Filter(0))) {}
NavGraph::~NavGraph() = default;

// Keeps a bare pointer that the next StartMesh reads, so a ground must be removed before it is
// destroyed.
void NavGraph::Add(NavGround& ground) {
    grounds.push_back(&ground);
    groundsChanged = true;
}

void NavGraph::Remove(NavGround& ground) {
    std::erase(grounds, &ground);
    groundsChanged = true;
}

// Adding a known obstacle again keeps its one entry, and with it the footprint that is carved for
// it now.
void NavGraph::Add(NavObstacle& obstacle) {
    if (std::ranges::none_of(obstacles,
                             [&](const Obstacle& known) { return known.component == &obstacle; })) {
        obstacles.push_back({&obstacle});
    }
    ReviewObstacles();
}

std::uint32_t NavGraph::Revision() {
    Update();
    return revision;
}

// The order matters: a new mesh sets the extent that obstacle changes are clipped to, and baking
// comes last so that both kinds of change share one bake.
void NavGraph::Update() {
    if (std::exchange(groundsChanged, false)) {
        StartMesh();
    }
    if (std::exchange(obstaclesChanged, false)) {
        CollectObstacleChanges();
    }
    if (!staleTiles.empty()) {
        BakeStaleTiles();
    }
}

void NavGraph::StartMesh() {
    // Raised even if no mesh comes of it, so that paths over the old one are not followed any
    // more.
    ++revision;
    mesh.reset();
    blocks.Clear();
    groundFootprints.clear();
    // Inside out, so that the first box sets both ends: min(Infinity, 0) = 0 and max(-Infinity,
    // 10) = 10.
    extent = {Vector2(Infinity), Vector2(-Infinity)};
    for (const NavGround* ground : grounds) {
        for (const BoxCollider* box : ground->GetComponents<BoxCollider>()) {
            Footprint footprint = Footprint::OfBox(ground->Object(), box->Center(), box->Size());
            // Ground that is not walkable has no area, yet still widens the extent and goes to the
            // baker.
            footprint.area = ground->IsWalkable() ? std::optional(ground->Area()) : std::nullopt;
            extent = {glm::min(extent.min, footprint.Rect().min), glm::max(extent.max, footprint.Rect().max)};
            groundFootprints.push_back(footprint);
        }
    }
    if (groundFootprints.empty()) {
        return;
    }
    // The grid starts at the world's origin, so its tile numbers are those of TileRange, negative
    // ones included. Detour packs tile and polygon numbers into one 32-bit reference and refuses
    // to start when too few bits are left, which bounds the number of tiles.
    const dtNavMeshParams params{{0, 0, 0},
                                 NavTileBaker::TileSize,
                                 NavTileBaker::TileSize,
                                 TileRange(extent).Count(),
                                 NavTileBaker::MaxPolygonsPerTile};
    mesh = std::make_unique<dtNavMesh>();
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), MaxSearchNodes))) {
        mesh.reset();
        Log::Error("The ground is too large for a navigation mesh: keep it within 2000 by 2000 units.");
    }
    MarkStale(extent);
}

// Nothing for an obstacle that is gone, disabled or not carving, so that all three cases free the
// ground in the same way.
std::optional<Footprint> NavGraph::FootprintOf(const NavObstacle* obstacle) {
    if (!obstacle || !obstacle->IsActiveAndEnabled() || !obstacle->carving) {
        return std::nullopt;
    }
    return obstacle->shape == NavObstacle::Shape::box
               ? Footprint::OfBox(obstacle->Object(), obstacle->center, obstacle->size)
               : Footprint::OfCylinder(obstacle->Object(), obstacle->center, obstacle->radius);
}

void NavGraph::CollectObstacleChanges() {
    for (Obstacle& obstacle : obstacles) {
        const std::optional<Footprint> wanted = FootprintOf(obstacle.component);
        if (wanted == obstacle.carved) {
            continue;
        }
        // Both places need baking: the old one to close the hole, the new one to cut it. The
        // margin takes in neighbouring tiles that the footprint also affects.
        for (const std::optional<Footprint>& footprint : {obstacle.carved, wanted}) {
            if (footprint) {
                MarkStale(footprint->Rect().Grown(NavTileBaker::Margin));
            }
        }
        obstacle.carved = wanted;
    }
    // Comes after the loop, which needs the entry of a vanished obstacle to mark the tiles it had
    // carved.
    std::erase_if(obstacles, [](const Obstacle& obstacle) { return !obstacle.component; });
}

void NavGraph::MarkStale(const GroundRect& rect) {
    if (!mesh || !rect.Intersects(extent)) {
        return;
    }
    // Clipped to the ground, since the mesh has room for just the tiles of the extent.
    const TileRange range({glm::max(rect.min, extent.min), glm::min(rect.max, extent.max)});
    for (int z = range.first.y; z <= range.last.y; ++z) {
        for (int x = range.first.x; x <= range.last.x; ++x) {
            staleTiles.emplace_back(x, z);
        }
    }
}

void NavGraph::BakeStaleTiles() {
    std::vector<Footprint> footprints = groundFootprints;
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.carved) {
            footprints.push_back(*obstacle.carved);
        }
    }
    // Overlapping footprints mark a tile more than once, and std::unique drops equal neighbours
    // only. Tiles (1,0), (0,1), (1,0) sort to (1,0), (1,0), (0,1) and leave two to bake.
    std::ranges::sort(staleTiles, {}, [](glm::ivec2 tile) { return std::pair(tile.y, tile.x); });
    staleTiles.erase(std::unique(staleTiles.begin(), staleTiles.end()), staleTiles.end());
    for (const glm::ivec2& tile : staleTiles) {
        NavTileBaker::Bake(*mesh, tile, footprints);
    }
    staleTiles.clear();
    blocks.Build(*mesh);
    // Baked tiles get new polygon references, so paths and locations from before must not be used
    // with this mesh.
    ++revision;
}

std::optional<NavGraph::Location> NavGraph::Locate(Vector3 point, float reach, NavAreaMask areas) {
    Update();
    return mesh ? LocateOn(*mesh, *query, FilterFor(areas), extent, point, reach) : std::nullopt;
}

std::optional<NavGraph::Location> NavGraph::LocateStart(Vector3 point, NavAreaMask areas) {
    const auto near = Locate(point, EndTolerance, areas);
    return near ? near : Locate(point, StartReach, areas);
}

// A target 3 units off the mesh misses EndTolerance but is within EndReach, so the path leads to
// the mesh's edge and is partial. A start more than StartReach away leaves the path empty with
// status none.
void NavGraph::FindPath(Vector3 from, Vector3 to, NavAreaMask areas, NavPath& path) {
    path.status = NavPathStatus::none;
    path.polygons.clear();
    const auto start = LocateStart(from, areas);
    const auto exactEnd = Locate(to, EndTolerance, areas);
    const auto end = exactEnd ? exactEnd : Locate(to, EndReach, areas);
    if (!start || !end || !FindPolygons(*start, *end, areas, path)) {
        return;
    }
    // Read after Locate, whose Update may have raised it.
    path.revision = revision;
    path.start = start->point;
    path.status = exactEnd && path.end == end->point ? NavPathStatus::complete : NavPathStatus::partial;
}

bool NavGraph::FindPolygons(Location start, Location end, NavAreaMask areas, NavPath& path) {
    const dtQueryFilter& filter = FilterFor(areas);
    std::array<dtPolyRef, MaxPathPolygons> polygons;
    // The search measures between the middles of polygon edges, and would bend a way that can be straight.
    const NavPolygons::Sight sight =
        NavPolygons::Look(*mesh, areas, start.polygon, start.point, end.point, polygons);
    int count = sight.count;
    const bool isStraight = sight.isComplete && sight.reached >= 1 && count > 0;
    if (!isStraight) {
        // Overwrites what the look along the line left in the buffer. A way of more than
        // MaxPathPolygons is cut off at its far end, and so stops short of the end polygon.
        query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons.data(),
                        &count, MaxPathPolygons);
    }
    if (count == 0) {
        return false;
    }
    path.polygons.assign(polygons.begin(), polygons.begin() + count);
    path.end = end.point;
    // Stopped short, the path ends at the point of its last polygon nearest to the goal. As that
    // differs from the wanted end, FindPath calls it partial. A straight way has reached the end
    // point, whichever polygon it is counted to.
    if (!isStraight && path.polygons.back() != end.polygon) {
        query->closestPointOnPolyBoundary(path.polygons.back(), &end.point.x, &path.end.x);
        path.end = NavPolygons::OntoWall(*mesh, path.polygons.back(), Flat(path.end), end.point);
    }
    return true;
}

const dtQueryFilter& NavGraph::FilterFor(NavAreaMask areas) {
    // Only the areas change from search to search: a path finds its start and its end and then its
    // polygons, and callers look up many points in a row.
    filter->setIncludeFlags(static_cast<unsigned short>(areas));
    // This is the one shared filter: the next call with other areas changes it under whoever still
    // holds the reference.
    return *filter;
}

void NavGraph::FindCorners(const NavPath& path, std::vector<Vector3>& corners) {
    corners.clear();
    // Revision brings the mesh up to date first, so a path from before a pending change yields no
    // corners. A match also means that the mesh exists, as a path with a status was found on it.
    if (path.status == NavPathStatus::none || path.revision != Revision()) {
        return;
    }
    NavPolygons::Corners(*mesh, path.start, path.end, path.polygons, corners);
}

// Needs a mesh, and a location found at its present revision, as pending changes are not applied
// here.
bool NavGraph::CanSee(const Location& from, Vector3 to, NavAreaMask areas) const {
    return CanSeeOn(*mesh, blocks, from, to, areas);
}

// Leaves the shared filter alone but works in the shared query's nodes, so calls must not overlap;
// threads each use a Reader.
NavGraph::Location NavGraph::Slide(const Location& from, Vector3 to, NavAreaMask areas) const {
    return SlideOn(*mesh, *query, Filter(areas), from, to);
}

NavGraph::Reader::Reader()
    : query(std::make_unique<dtNavMeshQuery>()), filter(std::make_unique<dtQueryFilter>(Filter(0))) {}
NavGraph::Reader::~Reader() = default;

// Does not call Update, so the graph must be brought up to date before readers set to work.
const NavGraph& NavGraph::Reader::Graph() {
    // Sliding uses the query's own small pool of nodes, whatever the size of its large one.
    constexpr int SearchNodes = 64;
    const NavGraph& graph = Current();
    // The pointer alone would not do: a bake changes the mesh in place, and a new mesh may land at
    // the old one's address.
    if (graph.mesh.get() != attached || graph.revision != attachedRevision) {
        attached = graph.mesh.get();
        attachedRevision = graph.revision;
        if (attached && dtStatusFailed(query->init(attached, SearchNodes))) {
            throw std::runtime_error("A reader of the navigation mesh could not be made: memory is short.");
        }
    }
    return graph;
}

std::optional<NavGraph::Location> NavGraph::Reader::Locate(Vector3 point, float reach, NavAreaMask areas) {
    const NavGraph& graph = Graph();
    filter->setIncludeFlags(static_cast<unsigned short>(areas));
    return graph.mesh ? LocateOn(*graph.mesh, *query, *filter, graph.extent, point, reach) : std::nullopt;
}

bool NavGraph::Reader::CanSee(const Location& from, Vector3 to, NavAreaMask areas) {
    const NavGraph& graph = Graph();
    return CanSeeOn(*graph.mesh, graph.blocks, from, to, areas);
}

NavGraph::Location NavGraph::Reader::Slide(const Location& from, Vector3 to, NavAreaMask areas) {
    // Only the areas change from slide to slide: making a whole filter anew for each was a cost of its own.
    filter->setIncludeFlags(static_cast<unsigned short>(areas));
    // Graph attaches the query to the present mesh before SlideOn runs, as arguments are worked
    // out before the call.
    return SlideOn(*Graph().mesh, *query, *filter, from, to);
}

} // namespace Engine
