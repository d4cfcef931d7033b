#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IBuildingPlacementTask;
class IBuildingPlacer;
struct BuildingPlacementOptions;
struct PendingPlacementData;

/// Runs the building placements of one faction, one at a time.
class IBuildingPlacementHandler : public virtual Engine::Tracked {
public:
    virtual void Init(IGameManager& gameMgr, IFactionSlot& factionSlot) = 0;

    /// Whether a placement is under way.
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual IFactionSlot* GetFactionSlot() const = 0;
    [[nodiscard]] virtual bool CanRotateCurrent() const = 0;

    [[nodiscard]] virtual ErrorMessage CanAdd(IBuildingPlacementTask& task,
                                              const BuildingPlacementOptions& options) = 0;
    virtual ErrorMessage Add(IBuildingPlacementTask& task, const BuildingPlacementOptions& options) = 0;
    /// Ends the current placement without a building.
    virtual bool Stop() = 0;
    virtual void OnUpdate() = 0;
    /// Lets a handler refuse a position that the placer itself accepts.
    [[nodiscard]] virtual ErrorMessage CanPlace(IBuildingPlacer& buildingPlacer) = 0;
    virtual bool Complete() = 0;

    Event<IBuildingPlacementHandler&, const PendingPlacementData&> PlacementAdded;
    Event<IBuildingPlacementHandler&, const PendingPlacementData&> PlacementStopped;
};

} // namespace Warloom
