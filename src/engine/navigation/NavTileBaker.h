#pragma once

#include "engine/navigation/Footprint.h"

#include <span>

class dtNavMesh;

/// Turns footprints into the polygons of the navigation mesh, a square tile at a time, so that an obstacle
/// costs only the tiles that it touches.
namespace Engine::NavTileBaker {

inline constexpr float TileSize = 16;
/// A tile depends on what lies this far outside it.
inline constexpr float Margin = 1.25F;
inline constexpr int MaxPolygonsPerTile = 256;

/// Replaces the tile whose lower left corner is `tile` times TileSize. Later footprints lie over earlier
/// ones.
void Bake(dtNavMesh& mesh, glm::ivec2 tile, std::span<const Footprint> footprints);

} // namespace Engine::NavTileBaker
