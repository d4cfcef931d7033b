#include "engine/navigation/NavPolygons.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace Engine::NavPolygons {
namespace {

/// Points closer than this count as one, as the library counts them.
constexpr float SamePointDistance = 1.0F / 16384;
/// A way that starts this near the first shared edge starts beyond it.
constexpr float OnFirstEdge = 0.001F;

struct Shape {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;

    [[nodiscard]] int Count() const { return poly->vertCount; }
    /// The corners lie on the mesh's cells exactly.
    [[nodiscard]] Vector3 Corner(int index) const {
        const float* corner = &tile->verts[poly->verts[index] * 3];
        return {corner[0], corner[1], corner[2]};
    }
};

std::optional<Shape> Find(const dtNavMesh& mesh, std::uint32_t polygon) {
    Shape shape;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &shape.tile, &shape.poly))) {
        return std::nullopt;
    }
    return shape;
}

Shape FindUnsafe(const dtNavMesh& mesh, std::uint32_t polygon) {
    Shape shape;
    mesh.getTileAndPolyByRefUnsafe(polygon, &shape.tile, &shape.poly);
    return shape;
}

float SqrDistanceOnGround(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

/// Twice the area of the triangle on the ground, positive when `c` lies to the right of the way from `a`
/// to `b` (seen from above, with z forward).
float TwiceArea(Vector3 a, Vector3 b, Vector3 c) {
    const float abx = b.x - a.x;
    const float abz = b.z - a.z;
    const float acx = c.x - a.x;
    const float acz = c.z - a.z;
    return acx * abz - abx * acz;
}

bool IsSamePoint(Vector3 a, Vector3 b) {
    return SqrDistance(a, b) < SamePointDistance * SamePointDistance;
}

/// Where along the wall from `p` to `q` the point nearest to `point` lies, 0..1, on the ground.
float AlongWall(Vector3 point, Vector3 p, Vector3 q) {
    const float pqx = q.x - p.x;
    const float pqz = q.z - p.z;
    const float squared = pqx * pqx + pqz * pqz;
    const float t = pqx * (point.x - p.x) + pqz * (point.z - p.z);
    return Clamp(squared > 0 ? t / squared : t, 0.0F, 1.0F);
}

Vector3 Between(Vector3 p, Vector3 q, float along) {
    return {p.x + (q.x - p.x) * along, p.y + (q.y - p.y) * along, p.z + (q.z - p.z) * along};
}

float SqrDistanceToWall(Vector3 point, Vector3 p, Vector3 q) {
    return SqrDistanceOnGround(Between(p, q, AlongWall(point, p, q)), point);
}

bool IsInside(const Shape& shape, Vector3 point) {
    bool inside = false;
    for (int i = 0, j = shape.Count() - 1; i < shape.Count(); j = i++) {
        const Vector3 vi = shape.Corner(i);
        const Vector3 vj = shape.Corner(j);
        if ((vi.z > point.z) != (vj.z > point.z) &&
            point.x < (vj.x - vi.x) * (point.z - vi.z) / (vj.z - vi.z) + vi.x) {
            inside = !inside;
        }
    }
    return inside;
}

/// The point itself when it lies inside, else the nearest point of the nearest wall, the first of equals.
Vector3 NearestOnBoundary(const Shape& shape, Vector3 point) {
    if (IsInside(shape, point)) {
        return point;
    }
    float nearest = Infinity;
    Vector3 onWall = point;
    for (int i = 0; i < shape.Count(); ++i) {
        const Vector3 from = shape.Corner(i);
        const Vector3 to = shape.Corner((i + 1) % shape.Count());
        const float along = AlongWall(point, from, to);
        const float distance = SqrDistanceOnGround(Between(from, to, along), point);
        if (i == 0 || distance < nearest) {
            nearest = distance;
            onWall = Between(from, to, along);
        }
    }
    return onWall;
}

/// The edge through which the way passes from one polygon to the next, as it is seen from the first:
/// left and right of one who walks through it. At the edge of a tile, only the part of the edge that the
/// neighbour shares.
struct Portal {
    Vector3 left;
    Vector3 right;
};

std::optional<Portal> PortalBetween(const dtNavMesh& mesh, std::uint32_t from, std::uint32_t to) {
    const std::optional<Shape> shape = Find(mesh, from);
    if (!shape || !Find(mesh, to)) {
        return std::nullopt;
    }
    const dtMeshTile& tile = *shape->tile;
    for (unsigned int i = shape->poly->firstLink; i != DT_NULL_LINK; i = tile.links[i].next) {
        const dtLink& link = tile.links[i];
        if (link.ref != to) {
            continue;
        }
        const Vector3 v0 = shape->Corner(link.edge);
        const Vector3 v1 = shape->Corner((link.edge + 1) % shape->Count());
        constexpr unsigned char OnTileEdge = 0xff; ///< Any other side is the edge of a tile.
        if (link.side != OnTileEdge && (link.bmin != 0 || link.bmax != 255)) {
            constexpr float Step = 1.0F / 255.0F;
            return Portal{Between(v0, v1, static_cast<float>(link.bmin) * Step),
                          Between(v0, v1, static_cast<float>(link.bmax) * Step)};
        }
        return Portal{v0, v1};
    }
    return std::nullopt;
}

/// Where a straight line from `p0` to `p1` enters and leaves a convex polygon on the ground, as shares of it.
struct Crossing {
    float enter = 0;
    float leave = 1;
    int leavingEdge = -1; ///< From corner i to i + 1; -1 when the line ends inside.
};

std::optional<Crossing> Cross(const Shape& shape, Vector3 p0, Vector3 p1) {
    constexpr float Parallel = 0.00000001F;
    const auto perp = [](Vector3 u, Vector3 v) { return u.z * v.x - u.x * v.z; };
    Crossing crossing;
    const Vector3 dir = p1 - p0;
    Vector3 cornerJ = shape.Corner(shape.Count() - 1);
    for (int i = 0, j = shape.Count() - 1; i < shape.Count(); j = i++) {
        const Vector3 cornerI = shape.Corner(i);
        const Vector3 edge = cornerI - cornerJ;
        const Vector3 diff = p0 - cornerJ;
        cornerJ = cornerI;
        const float n = perp(edge, diff);
        const float d = perp(dir, edge);
        if (std::abs(d) < Parallel) {
            if (n < 0) {
                return std::nullopt;
            }
            continue;
        }
        const float t = n / d;
        if (d < 0) {
            if (t > crossing.enter) {
                crossing.enter = t;
                if (crossing.enter > crossing.leave) {
                    return std::nullopt;
                }
            }
        } else if (t < crossing.leave) {
            crossing.leave = t;
            crossing.leavingEdge = j;
            if (crossing.leave < crossing.enter) {
                return std::nullopt;
            }
        }
    }
    return crossing;
}

/// The library's own test, which it does not export, for a filter of these areas that excludes none.
bool Passes(NavAreaMask areas, const dtPoly& poly) {
    return (poly.flags & static_cast<unsigned short>(areas)) != 0;
}

/// A polygon that a walk has reached, with its shape; none is a wall.
struct Reached {
    std::uint32_t polygon = 0;
    Shape shape;
};

/// The polygon beyond the edge through which the line leaves the polygon `from`, none for a wall. At the edge
/// of a tile, the line must cross the part of the edge that the neighbour shares.
Reached Beyond(const dtNavMesh& mesh, NavAreaMask areas, std::uint32_t polygon, const Shape& shape, int edge,
               Vector3 from, Vector3 to, float leave) {
    const dtMeshTile& tile = *shape.tile;
    // A neighbour with the same salt and tile as this polygon lies in this tile, and needs no look-up.
    const std::uint32_t inTile = mesh.decodePolyIdPoly(~std::uint32_t{0});
    for (unsigned int i = shape.poly->firstLink; i != DT_NULL_LINK; i = tile.links[i].next) {
        const dtLink& link = tile.links[i];
        if (link.edge != edge) {
            continue;
        }
        const Shape next = ((link.ref ^ polygon) & ~inTile) == 0
                               ? Shape{&tile, &tile.polys[mesh.decodePolyIdPoly(link.ref)]}
                               : FindUnsafe(mesh, link.ref);
        if (next.poly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION || !Passes(areas, *next.poly)) {
            continue;
        }
        constexpr unsigned char OnTileEdge = 0xff;
        if (link.side == OnTileEdge || (link.bmin == 0 && link.bmax == 255)) {
            return {link.ref, next};
        }
        // The sides of a tile run along x (2 and 6) or along z (0 and 4).
        const bool alongZ = link.side == 0 || link.side == 4;
        if (!alongZ && link.side != 2 && link.side != 6) {
            continue;
        }
        const int axis = alongZ ? 2 : 0;
        const Vector3 left = shape.Corner(link.edge);
        const Vector3 right = shape.Corner((link.edge + 1) % shape.Count());
        constexpr float Step = 1.0F / 255.0F;
        float low = left[axis] + (right[axis] - left[axis]) * (static_cast<float>(link.bmin) * Step);
        float high = left[axis] + (right[axis] - left[axis]) * (static_cast<float>(link.bmax) * Step);
        if (low > high) {
            std::swap(low, high);
        }
        const float crossed = from[axis] + (to[axis] - from[axis]) * leave;
        if (crossed >= low && crossed <= high) {
            return {link.ref, next};
        }
    }
    return {};
}

/// Appends a corner unless it is the last one again; false once no more may follow.
bool Append(std::vector<Vector3>& corners, Vector3 corner, bool isEnd, std::size_t capacity) {
    if (!corners.empty() && IsSamePoint(corners.back(), corner)) {
        return true;
    }
    corners.push_back(corner);
    return corners.size() < capacity && !isEnd;
}

/// The library's way keeps or leaves out a corner that lies on the straight way between its neighbours as its
/// arithmetic rounds; left out here, the way is the same whoever rounded.
void DropStraightCorners(std::vector<Vector3>& corners) {
    std::size_t kept = std::min<std::size_t>(corners.size(), 1);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const bool last = i + 1 == corners.size();
        const Vector3 before = corners[kept - 1];
        const Vector3 here = corners[i];
        if (!last) {
            const Vector3 toHere = here - before;
            const Vector3 toNext = corners[i + 1] - before;
            const bool straight = toHere.x * toNext.z - toHere.z * toNext.x == 0 &&
                                  glm::dot(toHere, toNext) > 0 && SqrLength(toHere) < SqrLength(toNext);
            if (straight) {
                continue;
            }
        }
        corners[kept++] = here;
    }
    corners.resize(kept);
}

/// A side of the funnel: where it passes last, at which polygon of the way.
struct FunnelSide {
    Vector3 point;
    int index = 0;
    bool isEnd = false; ///< Whether the point is the end of the way, and so the last corner.
};

/// The funnel: from the last corner, the way may still go anywhere between the left and right sides seen so
/// far; a portal narrows them, and a side that crosses over the other makes the other's point the next
/// corner.
void PullString(const dtNavMesh& mesh, Vector3 start, Vector3 end, std::span<const std::uint32_t> polygons,
                std::vector<Vector3>& corners) {
    const std::size_t capacity = polygons.size() + 2;
    const std::optional<Shape> first = Find(mesh, polygons.front());
    const std::optional<Shape> last = Find(mesh, polygons.back());
    if (!first || !last) {
        return;
    }
    const Vector3 from = NearestOnBoundary(*first, start);
    const Vector3 to = NearestOnBoundary(*last, end);
    if (!Append(corners, from, false, capacity)) {
        return;
    }
    const int count = static_cast<int>(polygons.size());
    FunnelSide apex{from};
    FunnelSide left = apex;
    FunnelSide right = apex;
    for (int i = 0; i < count; ++i) {
        Portal portal{to, to};
        const bool isEnd = i + 1 == count;
        if (!isEnd) {
            const std::optional<Portal> next = PortalBetween(mesh, polygons[i], polygons[i + 1]);
            if (!next) {
                Append(corners, NearestOnBoundary(FindUnsafe(mesh, polygons[i]), end), false, capacity);
                return;
            }
            portal = *next;
            if (i == 0 &&
                SqrDistanceToWall(apex.point, portal.left, portal.right) < OnFirstEdge * OnFirstEdge) {
                continue;
            }
        }

        const FunnelSide* crossed = nullptr; ///< The side that the other crossed over.
        if (TwiceArea(apex.point, right.point, portal.right) <= 0) {
            if (IsSamePoint(apex.point, right.point) || TwiceArea(apex.point, left.point, portal.right) > 0) {
                right = {portal.right, i, isEnd};
            } else {
                crossed = &left;
            }
        }
        if (!crossed && TwiceArea(apex.point, left.point, portal.left) >= 0) {
            if (IsSamePoint(apex.point, left.point) || TwiceArea(apex.point, right.point, portal.left) < 0) {
                left = {portal.left, i, isEnd};
            } else {
                crossed = &right;
            }
        }
        if (crossed) {
            apex = *crossed;
            if (!Append(corners, apex.point, apex.isEnd, capacity)) {
                return;
            }
            left = right = apex;
            i = apex.index;
        }
    }
    Append(corners, to, true, capacity);
}

} // namespace

Vector3 OntoWall(const dtNavMesh& mesh, std::uint32_t polygon, Vector3 stop, Vector3 wanted) {
    const Shape shape = FindUnsafe(mesh, polygon);
    if (IsInside(shape, wanted)) {
        return wanted;
    }
    float nearest = Infinity;
    Vector3 onWall = stop;
    for (int i = 0, j = shape.Count() - 1; i < shape.Count(); j = i++) {
        const Vector3 from = shape.Corner(j);
        const Vector3 to = shape.Corner(i);
        const float distance = SqrDistanceToWall(stop, from, to);
        if (distance < nearest) {
            nearest = distance;
            onWall = Flat(Between(from, to, AlongWall(wanted, from, to)));
        }
    }
    return onWall;
}

Sight Look(const dtNavMesh& mesh, NavAreaMask areas, std::uint32_t polygon, Vector3 from, Vector3 to,
           std::span<std::uint32_t> polygons) {
    Sight sight;
    sight.isComplete = mesh.isValidPolyRef(polygon);
    Reached current;
    if (sight.isComplete) {
        current = {polygon, FindUnsafe(mesh, polygon)};
    }
    while (current.polygon != 0) {
        const std::optional<Crossing> crossing = Cross(current.shape, from, to);
        if (!crossing) {
            break;
        }
        sight.reached = std::max(sight.reached, crossing->leave);
        if (static_cast<std::size_t>(sight.count) < polygons.size()) {
            polygons[static_cast<std::size_t>(sight.count++)] = current.polygon;
        } else {
            sight.isComplete = false;
        }
        if (crossing->leavingEdge < 0) {
            sight.reached = std::numeric_limits<float>::max();
            break;
        }
        current = Beyond(mesh, areas, current.polygon, current.shape, crossing->leavingEdge, from, to,
                         crossing->leave);
    }
    return sight;
}

bool Sees(const dtNavMesh& mesh, NavAreaMask areas, std::uint32_t polygon, Vector3 from, Vector3 to) {
    constexpr float Graze = 0.01F;
    const float reached = Look(mesh, areas, polygon, from, to, {}).reached;
    return reached >= 1 || (1 - reached) * Distance(from, to) < Graze;
}

void Corners(const dtNavMesh& mesh, Vector3 start, Vector3 end, std::span<const std::uint32_t> polygons,
             std::vector<Vector3>& corners) {
    corners.clear();
    if (!polygons.empty()) {
        PullString(mesh, start, end, polygons, corners);
        DropStraightCorners(corners);
    }
}

} // namespace Engine::NavPolygons
