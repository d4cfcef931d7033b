/*
 * Converts between a building's position and the centre of its footprint, using half the cell area
 * as the offset. A quarter turn of the source building swaps the two sides.
 */
#include "warloom/construction/placement/BuildingPlacementGridData.h"

#include "warloom/entities/contracts/IBuilding.h"

namespace Warloom {

void BuildingPlacementGridData::Describe(Engine::Class<BuildingPlacementGridData>& type) {
    type.Field("area", &BuildingPlacementGridData::area);
    type.Field("pivotPoint", &BuildingPlacementGridData::pivotPoint);
}

bool BuildingPlacementGridData::IsHorizontal() const {
    const float yaw = sourceBuilding ? sourceBuilding->Object().EulerAngles().y : 0;
    // Fractions are cut off and the sign dropped, so 90.9 and -90 both count as 90. A yaw that is
    // not finite counts as 0, since it has no valid conversion to int.
    const int degrees = std::abs(static_cast<int>(std::isfinite(yaw) ? std::trunc(yaw) : 0));
    return degrees != 90 && degrees != 270;
}

float BuildingPlacementGridData::xOffset() const {
    // The cast comes before the division, so a side of 3 gives 1.5 and not 1.
    return static_cast<float>(IsHorizontal() ? area.x : area.y) / 2;
}

float BuildingPlacementGridData::yOffset() const {
    return static_cast<float>(IsHorizontal() ? area.y : area.x) / 2;
}

Vector3 BuildingPlacementGridData::ApplyPivotPoint(Vector3 position, GridAreaPivotPoint pivot) const {
    const float x = xOffset();
    const float z = yOffset();
    switch (pivot) {
    case GridAreaPivotPoint::topLeft: return position + Vector3(x, 0, -z);
    // An unturned 4 by 2 area moves the position by (2, 0, 1); turned by 90 degrees, by (1, 0, 2).
    case GridAreaPivotPoint::bottomLeft: return position + Vector3(x, 0, z);
    case GridAreaPivotPoint::topRight: return position + Vector3(-x, 0, -z);
    case GridAreaPivotPoint::bottomRight: return position + Vector3(-x, 0, z);
    default: return position;
    }
}

Vector3 BuildingPlacementGridData::ApplyPivotPointReverse(Vector3 position, GridAreaPivotPoint pivot) const {
    const Vector3 moved = ApplyPivotPoint(position, pivot);
    // Subtracts the same offset: where the forward call adds (2, 0, 1), this takes it away. A
    // centre pivot changes nothing either way.
    return position - (moved - position);
}

} // namespace Warloom
