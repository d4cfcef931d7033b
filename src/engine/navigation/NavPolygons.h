#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

class dtNavMesh;

/// Geometry on the polygons of the navigation mesh, in arithmetic that rounds alike on every processor.
///
/// Detour answers the same questions, but Debian builds it to fuse multiplies and adds on Arm and not on
/// x86-64, so that a point on a wall was inside on one and outside on the other, and a corner that was
/// exactly on the straight way on one was not on the other. What the simulation keeps of a path comes from
/// here instead. The formulas and their order of operations are the library's, so that the machine's own
/// build finds what the library found. Not for polygons of an older revision of the mesh.
namespace Engine::NavPolygons {

/// Whether the point lies inside the polygon, on the ground.
[[nodiscard]] bool IsInside(const dtNavMesh& mesh, std::uint32_t polygon, Vector3 point);

/// `wanted` when it lies inside the polygon, else the point nearest to it on the polygon's wall that is
/// nearest to `stop`.
[[nodiscard]] Vector3 OntoWall(const dtNavMesh& mesh, std::uint32_t polygon, Vector3 stop, Vector3 wanted);

/// The start, turns and end of the shortest way from `start` to `end` through the polygons, each of which
/// borders the next: the string pulled taut through the edges that they share. Turns that lie on the
/// straight way between their neighbours are left out. Empty when the first polygon is not on the mesh;
/// where a polygon is not on it or does not border the next, the way ends at the wall of the one before.
void Corners(const dtNavMesh& mesh, Vector3 start, Vector3 end, std::span<const std::uint32_t> polygons,
             std::vector<Vector3>& corners);

} // namespace Engine::NavPolygons
