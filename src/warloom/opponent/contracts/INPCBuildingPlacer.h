#pragma once

#include "warloom/construction/placement/BuildingPlaceAroundData.h"
#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

class IBuildingPlacementTask;

/// Places the opponent's buildings without a pointer: next to the entities that the rules name.
class INPCBuildingPlacer : public virtual INPCComponent {
public:
    /// True when the placement was queued.
    virtual bool OnBuildingPlacementRequest(IBuildingPlacementTask& task, IBuilding* buildingCenter,
                                            std::span<const BuildingPlaceAroundData> placeAroundData,
                                            bool canRotate) = 0;
};

} // namespace Warloom
