/*
 * Rebuilds one tile of the navigation mesh from the footprints on and around it. The footprints
 * are sampled into a grid of cells, which Recast turns into regions, contours and polygons; Detour
 * then packs these into a tile for the mesh. The order of the footprints matters throughout, as
 * the last one that contains a point decides its area. A tile that fails at any step stays empty,
 * and an error is logged.
 */
#include "engine/navigation/NavTileBaker.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>
#include <ranges>
#include <vector>

namespace Engine::NavTileBaker {
namespace {

/// How a tile is sampled, in cells.
struct Raster {
    int cells;     ///< Along a side.
    // Must exceed the clearance, since eroding also eats into the outer rim of the grid.
    int border;    ///< Around the tile, so that its edges meet its neighbours'.
    int clearance; ///< Kept free along walls.

    [[nodiscard]] constexpr float CellSize() const { return TileSize / static_cast<float>(cells); }
    // Fine gives 64 + 2 * 5 = 74 cells a side, 5476 in all; Coarse gives 2 + 2 * 1 = 4, so 16.
    [[nodiscard]] int Width() const { return cells + 2 * border; }
};

/// Keeps half a unit from walls: the radius of an ordinary agent.
constexpr Raster Fine{64, 5, 2};
/// Enough for a tile of one kind of ground, which most are; a hundred times quicker.
constexpr Raster Coarse{2, 1, 0};
static_assert(Fine.border * Fine.CellSize() == Margin);

// The ground is a slab one cell thick whose top lies at height 0, with nothing above it.
constexpr float CellHeight = 1;
constexpr int Headroom = 3;
constexpr int Climb = 1;
constexpr float MaxWallError = 1.3F; ///< Cells by which a straightened wall may stray.

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's area 0 is "not walkable", so ours are shifted by one.
unsigned char AreaAt(Vector2 point, std::span<const Footprint> footprints) {
    // Searched from the back, so later footprints cover earlier ones. With area 3 followed by a
    // footprint without an area, a point in both is not walkable; in the other order it gets 3 + 1
    // = 4.
    for (const Footprint& footprint : std::views::reverse(footprints)) {
        if (footprint.Contains(point)) {
            return footprint.area ? static_cast<unsigned char>(*footprint.area + 1) : RC_NULL_AREA;
        }
    }
    return RC_NULL_AREA;
}

/// `sampled` bounds the points at which the footprints are asked.
bool Sample(rcContext& context, const Raster& raster, const GroundRect& tile, const GroundRect& sampled,
            std::span<const Footprint> footprints, rcCompactHeightfield& cells) {
    const float size = raster.CellSize();
    const GroundRect rect = tile.Grown(static_cast<float>(raster.border) * size);
    const Vector3 min(rect.min.x, -CellHeight, rect.min.y);
    const Vector3 max(rect.max.x, Headroom * CellHeight, rect.max.y);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    bool ok = rcCreateHeightfield(&context, *field, raster.Width(), raster.Width(), &min.x, &max.x, size,
                                  CellHeight);
    for (int z = 0; ok && z < raster.Width(); ++z) {
        for (int x = 0; ok && x < raster.Width(); ++x) {
            // Coarse border cells have their centers a quarter of a tile outside, well beyond the
            // margin that the covering footprint is known to fill. Clamping keeps them on it;
            // without this they could turn unwalkable. Fine centers are within the bounds already.
            const Vector2 point =
                glm::clamp(rect.min + (Vector2(x, z) + 0.5F) * size, sampled.min, sampled.max);
            // The grid starts one cell below 0, so a span from 0 to 1 has its top at height 0.
            // Unwalkable cells get a span too, with the null area.
            ok = rcAddSpan(&context, *field, x, z, 0, 1, AreaAt(point, footprints), Climb);
        }
    }
    return ok && rcBuildCompactHeightfield(&context, Headroom, Climb, *field, cells) &&
           rcErodeWalkableArea(&context, raster.clearance, cells);
}

bool BuildPolygons(const GroundRect& tile, std::span<const Footprint> footprints, rcPolyMesh& polygons) {
    const GroundRect surroundings = tile.Grown(Margin);
    // The last footprint wins everywhere, so if it covers the tile and its margin, all samples
    // agree and a few are enough. The list must not be empty. Keep this a reference: the wall
    // error below is chosen by comparing addresses.
    const Raster& raster = footprints.back().Covers(surroundings) ? Coarse : Fine;
    rcContext context(false);
    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    return Sample(context, raster, tile, surroundings, footprints, *cells) &&
           rcBuildRegionsMonotone(&context, *cells, raster.border, 0, 0) &&
           rcBuildContours(&context, *cells, &raster == &Fine ? MaxWallError : 0, 0, *contours) &&
           (contours->nconts == 0 || rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons));
}

bool AddTile(dtNavMesh& mesh, glm::ivec2 tile, rcPolyMesh& polygons) {
    for (int i = 0; i < polygons.npolys; ++i) {
        // Undoes the shift by one, so that the flag matches a NavAreaMask: area 3 is stored as 4
        // and gives 1 << 3 = 8. Polygons come from walkable cells alone, so the stored area is at
        // least 1.
        polygons.flags[i] = static_cast<unsigned short>(1U << (polygons.areas[i] - 1U));
    }
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = Headroom * CellHeight;
    params.walkableClimb = Climb * CellHeight;
    params.cs = polygons.cs;
    params.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    if (polygons.npolys > MaxPolygonsPerTile || !dtCreateNavMeshData(&params, &data, &size)) {
        return false;
    }
    // With this flag the mesh frees the data along with the tile, but it takes ownership only if
    // adding succeeds; otherwise the data is still ours to free.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) {
        dtFree(data);
    }
    return added;
}

} // namespace

void Bake(dtNavMesh& mesh, glm::ivec2 tile, std::span<const Footprint> footprints) {
    // The old tile goes first, because Detour refuses to add one where another stands, and because
    // the place must end up empty if no footprint is near.
    mesh.removeTile(mesh.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);

    const GroundRect rect{Vector2(tile) * TileSize, Vector2(tile + 1) * TileSize};
    std::vector<Footprint> near;
    // Footprints just outside the tile count too, as the border samples reach them. Copying keeps
    // their order, on which AreaAt relies.
    std::ranges::copy_if(footprints, std::back_inserter(near), [&](const Footprint& footprint) {
        return footprint.Rect().Intersects(rect.Grown(Margin));
    });
    if (near.empty()) {
        return;
    }
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // A tile without polygons is a valid result and is simply not added.
    if (!BuildPolygons(rect, near, *polygons) || (polygons->npolys > 0 && !AddTile(mesh, tile, *polygons))) {
        Log::Error(Format("The ground at {0} cannot be made walkable: use fewer or simpler obstacles there.",
                          rect.min));
    }
}

} // namespace Engine::NavTileBaker
