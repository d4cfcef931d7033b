/*
 * Projects four screen points, moved outward by the margins, onto the ground and keeps the hits
 * along with their outline in x and z. The outline is wrapped into a convex hull when the patch is
 * built, and IsInsidePolygon tests points against that.
 */
#include "warloom/movement/terrain/CameraBoundariesToTerrainPositions.h"

#include "engine/app/App.h"
#include "engine/render/Camera.h"

namespace Warloom {

namespace {

using Quad = std::array<Vector2, 4>;

// Picks the point that has no other to the right of the line to it, so the hull runs
// counterclockwise with x to the right and z up. The first candidate must differ from `current`,
// or every cross product would be 0 and the walk would stay put.
std::size_t NextOnHull(const Quad& points, std::size_t current) {
    std::size_t candidate = current == 0 ? 1 : 0;
    for (std::size_t next = 0; next < points.size(); ++next) {
        const Vector2 toCandidate = points[candidate] - points[current];
        const Vector2 toNext = points[next] - points[current];
        if (toCandidate.x * toNext.y - toCandidate.y * toNext.x < 0) {
            candidate = next;
        }
    }
    return candidate;
}

/// Coincident points could be wrapped for ever, so it stops at four.
Quad ConvexHull(const Quad& points) {
    const auto leftmost = std::ranges::min_element(points, {}, [](Vector2 p) { return std::pair(p.x, p.y); });
    const auto start = static_cast<std::size_t>(leftmost - points.begin());
    Quad hull;
    std::size_t current = start;
    for (Vector2& point : hull) {
        point = points[current];
        current = NextOnHull(points, current);
        if (current == start) {
            break;
        }
    }
    return hull;
}

} // namespace

void CameraBoundariesMargin::Describe(Engine::Class<CameraBoundariesMargin>& type) {
    type.Field("upperMargin", &CameraBoundariesMargin::upperMargin);
    type.Field("bottomMargin", &CameraBoundariesMargin::bottomMargin);
}

TerrainPositionsFromCameraBoundaries::TerrainPositionsFromCameraBoundaries(Vector3 topLeft, Vector3 topRight,
                                                                           Vector3 bottomLeft,
                                                                           Vector3 bottomRight)
    : corners{topLeft, topRight, bottomLeft, bottomRight} {
    std::ranges::transform(corners, polyPoints.begin(),
                           [](Vector3 corner) { return Vector2(corner.x, corner.z); });
    // Top left, top right, bottom left, bottom right is an outline that crosses itself; the hull
    // puts the points in order round the edge.
    polyPoints = ConvexHull(polyPoints);
}

bool TerrainPositionsFromCameraBoundaries::IsInsidePolygon(Vector2 point) const {
    bool inside = false;
    Vector2 from = polyPoints.back();
    for (const Vector2& to : polyPoints) {
        // An edge counts if just one of its ends lies above the point, so a level edge never leads
        // to a division by zero. In a square from 0 to 4, the point (1, 2) has only the side at x
        // 4 to its right: one flip, so it is inside.
        if ((to.y <= point.y) != (from.y <= point.y) &&
            point.x < to.x + (point.y - to.y) * (from.x - to.x) / (from.y - to.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

CameraBoundariesToTerrainPositions::CameraBoundariesToTerrainPositions(RaycastHitter terrainHitter,
                                                                       Engine::Camera* mainCamera,
                                                                       CameraBoundariesMargin margin)
    : terrainHitter(terrainHitter), mainCamera(mainCamera), margin(margin) {}

TerrainPositionsFromCameraBoundaries CameraBoundariesToTerrainPositions::Get() const {
    const auto [width, height] = Engine::App::Current().GetScreenSize();
    const auto ground = [this](int x, int y) {
        return terrainHitter.Hit(mainCamera->ScreenPointToRay(Vector2(x, y)));
    };
    const auto [upper, bottom] = margin;
    // On a 1920 by 1080 screen, margins of 10 and 2000 give (-10, 1090) and (1930, 1090) at the
    // top, (-2000, -2000) and (3920, -2000) at the bottom.
    return {ground(-upper, height + upper), ground(width + upper, height + upper), ground(-bottom, -bottom),
            ground(width + bottom, -bottom)};
}

} // namespace Warloom
