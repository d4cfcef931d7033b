#pragma once

#include "warloom/construction/contracts/IBuildingPlacementTask.h"
#include "warloom/construction/placement/BuildingPlaceAroundData.h"

namespace Warloom {

class IBuildingPlacer;

struct BuildingPlacementOptions {
    bool disableRotation = false;
    bool setInitialRotation = false;
    Quaternion initialRotation;
    std::vector<BuildingPlaceAroundData> placeAroundData; ///< Where a computer opponent looks for a spot.
    Ref<IBorder> initialCenter;

    // Carried for handlers that place buildings in segments.
    int targetIndex = 0;
    bool isAddingSegment = false;
    bool isReplacingExisting = false;
    bool isSnappingSegment = false;
    Ref<IBuilding> snapTarget;
};

struct PendingPlacementData {
    [[nodiscard]] bool IsActive() const { return instance != nullptr; }

    Ref<IBuildingPlacementTask> task;
    BuildingPlacementOptions options;
    Ref<IBuilding> instance; ///< The ghost.
};
using IPendingPlacementData = PendingPlacementData;

struct CompletedPlacementData {
    std::string code;
    Ref<IBuildingPlacementTask> task;
    Vector3 position;
    Quaternion rotation;
};

/// One faction's queue of buildings to be placed. Only the first, the current placement, is worked on.
class IBuildingPlacementHandler : public virtual Engine::Tracked {
public:
    virtual void Init(IGameManager& gameMgr, IFactionSlot& factionSlot) = 0;

    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual IFactionSlot* GetFactionSlot() const = 0;
    [[nodiscard]] virtual bool CanRotateCurrent() const = 0;
    /// The ghost of the current placement; none while nothing is being placed.
    [[nodiscard]] virtual IBuilding* CurrentInstance() const = 0;

    [[nodiscard]] virtual ErrorMessage CanAdd(IBuildingPlacementTask& task,
                                              const BuildingPlacementOptions& options) = 0;
    virtual ErrorMessage Add(IBuildingPlacementTask& task, const BuildingPlacementOptions& options) = 0;
    /// Cancels the current placement.
    virtual bool Stop() = 0;
    /// Pays for the current placement and orders its building.
    virtual bool Complete() = 0;
    /// A handler's chance to veto a spot.
    [[nodiscard]] virtual ErrorMessage CanPlace(IBuildingPlacer& buildingPlacer) = 0;
    /// Called in every frame of a running match.
    virtual void OnUpdate() = 0;

    Event<IBuildingPlacementHandler&, const IPendingPlacementData&> PlacementAdded;
    Event<IBuildingPlacementHandler&, const IPendingPlacementData&> PlacementStopped;
};

} // namespace Warloom
