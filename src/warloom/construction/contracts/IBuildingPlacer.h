#pragma once

#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/ErrorMessage.h"

namespace Warloom {

class TerrainAreaType;
struct BuildingPlacementGridData;
class TerrainAreaMask;

/// Which piece of a segmented building is meant. Buildings are placed whole, as one segment.
struct BuildingPlacementUpdateData {
    int targetSegmentIndex = 0;
    int sourceSegmentIndex = 0;
    int segmentCount = 1;
};

struct BuildingPlacementSegmentData {
    bool enabled = false;
    float segmentLength = 0;
    int minAmount = 0;
};

/// The part of a building that moves its placement instance and judges each spot.
class IBuildingPlacer : public virtual Engine::Component {
public:
    [[nodiscard]] virtual IBuilding* GetBuilding() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<TerrainAreaType>>& PlacableTerrainAreas() const = 0;
    [[nodiscard]] virtual TerrainAreaMask PlacableNavigationMask() const = 0;
    [[nodiscard]] virtual bool CanPlaceOutsideBorder() const = 0;
    [[nodiscard]] virtual BuildingPlacementSegmentData SegmentData() const = 0;
    [[nodiscard]] virtual BuildingPlacementGridData GridOptions() const = 0;

    /// The result of the last test; never `none` before the first.
    [[nodiscard]] virtual ErrorMessage CanPlaceError() const = 0;
    [[nodiscard]] bool CanPlace() const { return CanPlaceError() == ErrorMessage::none; }
    /// The own territory that accepted the building in the last test.
    [[nodiscard]] virtual IBorder* PlacementCenter() const = 0;
    /// Also brings PlacementCenter up to date.
    virtual bool IsBuildingInBorder() = 0;

    [[nodiscard]] virtual bool Placed() const = 0;
    [[nodiscard]] virtual BuildingPlacedData PlacedData() const = 0;
    virtual void InitPlaced(BuildingPlacedData placedData) = 0;

    virtual void OnPlacementStart(BuildingPlacementUpdateData data) = 0;
    virtual void OnPlacementStop(BuildingPlacementUpdateData data) = 0;
    /// Tests again, where it stands or after moving it.
    virtual void OnPlacementUpdate() = 0;
    virtual void OnPlacementUpdate(Vector3 position) = 0;
    /// Moves the faction's own units off the spot.
    virtual void OnPlacementPreComplete() = 0;

    Event<IBuilding&> BuildingPlacementStatusUpdated;
    Event<IBuilding&> BuildingPlacementTransformUpdated;
};

} // namespace Warloom
