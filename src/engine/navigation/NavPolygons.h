#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavMesh.h"

#include <cstdint>
#include <span>
#include <vector>

class dtNavMesh;

/// Geometry on the polygons of the navigation mesh, in arithmetic that rounds alike on every processor.
///
/// Detour answers the same questions, but Debian builds it to fuse multiplies and adds on Arm and not on
/// x86-64, so that a point on a wall was inside on one and outside on the other, a corner that was
/// exactly on the straight way on one was not on the other, and a look that grazed a corner passed on one
/// and was stopped on the other. What the simulation keeps of a path comes from here instead. The formulas
/// and their order of operations are the library's, so that the machine's own build finds what the library
/// found. Not for polygons of an older revision of the mesh.
namespace Engine::NavPolygons {

/// `wanted` when it lies inside the polygon, else the point nearest to it on the polygon's wall that is
/// nearest to `stop`.
[[nodiscard]] Vector3 OntoWall(const dtNavMesh& mesh, std::uint32_t polygon, Vector3 stop, Vector3 wanted);

/// How far a straight walk gets before a wall, and through which polygons.
struct Sight {
    /// The share of the way that is walked before a wall, as the library gives it: the largest float when
    /// the way ends inside a polygon.
    float reached = 0;
    int count = 0;           ///< Of the polygons walked through, from the first.
    bool isComplete = false; ///< Whether they all fitted in the span.
};

/// Walks the straight line from `from`, which lies in the polygon `polygon`, towards `to` on the ground,
/// through the polygons of these areas, and writes them into `polygons` as far as they fit.
[[nodiscard]] Sight Look(const dtNavMesh& mesh, NavAreaMask areas, std::uint32_t polygon, Vector3 from,
                         Vector3 to, std::span<std::uint32_t> polygons);

/// Whether one can walk from `from`, which lies in the polygon `polygon`, to `to` in a straight line. A look
/// that only grazes a wall at its very end still sees: a corner is itself a point of a wall.
[[nodiscard]] bool Sees(const dtNavMesh& mesh, NavAreaMask areas, std::uint32_t polygon, Vector3 from,
                        Vector3 to);

/// The start, turns and end of the shortest way from `start` to `end` through the polygons, each of which
/// borders the next: the string pulled taut through the edges that they share. Turns that lie on the
/// straight way between their neighbours are left out. Empty when the first polygon is not on the mesh;
/// where a polygon is not on it or does not border the next, the way ends at the wall of the one before.
void Corners(const dtNavMesh& mesh, Vector3 start, Vector3 end, std::span<const std::uint32_t> polygons,
             std::vector<Vector3>& corners);

} // namespace Engine::NavPolygons
