#pragma once

#include "warloom/match/utilities/RaycastHitter.h"

#include <array>

namespace Engine {
class Camera;
}

namespace Warloom {

/// How far outside the screen the corners of the view are taken, in pixels.
struct CameraBoundariesMargin {
    static void Describe(Engine::Class<CameraBoundariesMargin>& type);

    int upperMargin = 10;
    int bottomMargin = 2000;
};

/// The four-cornered patch of ground that a camera sees.
class TerrainPositionsFromCameraBoundaries {
public:
    TerrainPositionsFromCameraBoundaries(Vector3 topLeft, Vector3 topRight, Vector3 bottomLeft,
                                         Vector3 bottomRight);

    [[nodiscard]] Vector3 TopLeft() const { return corners[0]; }
    [[nodiscard]] Vector3 TopRight() const { return corners[1]; }
    [[nodiscard]] Vector3 BottomLeft() const { return corners[2]; }
    [[nodiscard]] Vector3 BottomRight() const { return corners[3]; }
    /// `point` is world x and z.
    [[nodiscard]] bool IsInsidePolygon(Vector2 point) const;

private:
    std::array<Vector3, 4> corners;
    std::array<Vector2, 4> polyPoints; ///< Their convex hull; what it leaves over stays at the origin.
};

/// Projects a camera's view onto the base terrain.
class CameraBoundariesToTerrainPositions {
public:
    CameraBoundariesToTerrainPositions(RaycastHitter terrainHitter, Engine::Camera* mainCamera,
                                       CameraBoundariesMargin margin);

    [[nodiscard]] TerrainPositionsFromCameraBoundaries Get() const;

private:
    RaycastHitter terrainHitter;
    Ref<Engine::Camera> mainCamera;
    CameraBoundariesMargin margin;
};

} // namespace Warloom
