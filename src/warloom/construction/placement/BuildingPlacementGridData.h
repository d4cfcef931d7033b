#pragma once

#include "warloom/match/utilities/Int2D.h"

namespace Warloom {

class IBuilding;

enum class GridAreaPivotPoint { center, topLeft, bottomLeft, topRight, bottomRight };

/// The footprint of a building in the cells of a grid map, and where on it the building's position lies.
struct BuildingPlacementGridData {
    static void Describe(Engine::Class<BuildingPlacementGridData>& type);

    void Init(IBuilding* building) { sourceBuilding = building; }
    /// Turned by neither 90 nor 270 whole degrees.
    [[nodiscard]] bool IsHorizontal() const;
    [[nodiscard]] float xOffset() const;
    [[nodiscard]] float yOffset() const;
    [[nodiscard]] Vector3 ApplyPivotPoint(Vector3 position) const {
        return ApplyPivotPoint(position, pivotPoint);
    }
    [[nodiscard]] Vector3 ApplyPivotPoint(Vector3 position, GridAreaPivotPoint pivot) const;
    [[nodiscard]] Vector3 ApplyPivotPointReverse(Vector3 position) const {
        return ApplyPivotPointReverse(position, pivotPoint);
    }
    [[nodiscard]] Vector3 ApplyPivotPointReverse(Vector3 position, GridAreaPivotPoint pivot) const;

    Int2D area;
    GridAreaPivotPoint pivotPoint = GridAreaPivotPoint::center;
    Ref<IBuilding> sourceBuilding;
};

} // namespace Warloom
