#include "engine/navigation/NavPolygons.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <optional>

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
    Vector3 apex = from;
    Vector3 left = from;
    Vector3 right = from;
    int apexIndex = 0;
    int leftIndex = 0;
    int rightIndex = 0;
    bool leftIsEnd = false; ///< Whether `left` is the end of the way, and so the last corner.
    bool rightIsEnd = false;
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
            if (i == 0 && SqrDistanceToWall(apex, portal.left, portal.right) < OnFirstEdge * OnFirstEdge) {
                continue;
            }
        }

        if (TwiceArea(apex, right, portal.right) <= 0) {
            if (IsSamePoint(apex, right) || TwiceArea(apex, left, portal.right) > 0) {
                right = portal.right;
                rightIsEnd = isEnd;
                rightIndex = i;
            } else {
                apex = left;
                apexIndex = leftIndex;
                if (!Append(corners, apex, leftIsEnd, capacity)) {
                    return;
                }
                left = right = apex;
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }

        if (TwiceArea(apex, left, portal.left) >= 0) {
            if (IsSamePoint(apex, left) || TwiceArea(apex, right, portal.left) < 0) {
                left = portal.left;
                leftIsEnd = isEnd;
                leftIndex = i;
            } else {
                apex = right;
                apexIndex = rightIndex;
                if (!Append(corners, apex, rightIsEnd, capacity)) {
                    return;
                }
                left = right = apex;
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    Append(corners, to, true, capacity);
}

} // namespace

bool IsInside(const dtNavMesh& mesh, std::uint32_t polygon, Vector3 point) {
    return IsInside(FindUnsafe(mesh, polygon), point);
}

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

void Corners(const dtNavMesh& mesh, Vector3 start, Vector3 end, std::span<const std::uint32_t> polygons,
             std::vector<Vector3>& corners) {
    corners.clear();
    if (!polygons.empty()) {
        PullString(mesh, start, end, polygons, corners);
        DropStraightCorners(corners);
    }
}

} // namespace Engine::NavPolygons
