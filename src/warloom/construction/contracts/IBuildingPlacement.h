#pragma once

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class AudioClipFetcher;
class IBuildingPlacementHandler;
class IBuildingPlacementTask;
class IBuildingPlacer;
class IGridPlacementHandler;
class TerrainAreaType;
struct BuildingPlacementOptions;

/// Routes each faction's placements to that faction's handler, and holds the settings that all of them share.
class IBuildingPlacement : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IBuildingPlacement); }

    [[nodiscard]] virtual bool IsLocalPlayerPlacingBuilding() const = 0;
    [[nodiscard]] virtual bool IsPlacingBuilding(int factionID) const = 0;

    /// How far above the ground a placement instance hovers.
    [[nodiscard]] virtual float BuildingPositionYOffset() const = 0;
    /// The length of the rays that look for ground under a building.
    [[nodiscard]] virtual float TerrainMaxDistance() const = 0;
    [[nodiscard]] virtual AudioClipFetcher& PlaceBuildingAudio() = 0;
    [[nodiscard]] virtual const std::vector<Ref<TerrainAreaType>>& PlacableTerrainAreas() const = 0;
    [[nodiscard]] virtual LayerMask PlacableLayerMask() const = 0;
    /// Areas whose colliders are never obstacles.
    [[nodiscard]] virtual const std::vector<Ref<TerrainAreaType>>& IgnoreTerrainAreas() const = 0;

    [[nodiscard]] virtual IGridPlacementHandler* GridHandler() const = 0;
    [[nodiscard]] virtual IBuildingPlacementHandler* LocalFactionHandler() const = 0;
    /// Initialises the handler, which stays its owner's. A faction whose handler is gone has none.
    virtual bool RegisterFactionPlacementHandler(int factionID, IBuildingPlacementHandler& newHandler) = 0;

    virtual bool Add(int factionID, IBuildingPlacementTask& creationTask,
                     const BuildingPlacementOptions& options) = 0;
    virtual bool Stop(int factionID) = 0;
    [[nodiscard]] virtual ErrorMessage CanPlace(IBuildingPlacer& buildingPlacer) = 0;
};

} // namespace Warloom
