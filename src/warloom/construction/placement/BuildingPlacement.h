/*
 * Keeps the placement settings and a table with one handler per faction, and answers queries and
 * requests through that table. Init must come first: it sets the game manager and logger that
 * registration uses, and derives the layer mask and grid handler from the settings and the object.
 */
#pragma once

#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/placement/LocalFactionPlacementHandler.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"

namespace Warloom {

class BuildingPlacement final : public virtual IBuildingPlacement {
public:
    static void Describe(Engine::Class<BuildingPlacement>& type);

    void Init(IGameManager& manager) override;

    // Both queries test the lookup before using it, so a faction without a handler counts as not
    // placing, and nothing is logged.
    bool IsLocalPlayerPlacingBuilding() const override {
        return LocalFactionHandler() && LocalFactionHandler()->IsActive();
    }
    bool IsPlacingBuilding(int factionID) const override {
        return FindHandler(factionID) && FindHandler(factionID)->IsActive();
    }
    float BuildingPositionYOffset() const override { return buildingPositionYOffset; }
    float TerrainMaxDistance() const override { return terrainMaxDistance; }
    AudioClipFetcher& PlaceBuildingAudio() override { return placeBuildingAudio; }
    const std::vector<Ref<TerrainAreaType>>& PlacableTerrainAreas() const override {
        return placableTerrainAreas;
    }
    // Empty of any area's layers until Init has accepted the terrain areas.
    LayerMask PlacableLayerMask() const override { return placableLayerMask; }
    const std::vector<Ref<TerrainAreaType>>& IgnoreTerrainAreas() const override {
        return ignoreTerrainAreas;
    }
    // Null when this object carries no grid handler.
    IGridPlacementHandler* GridHandler() const override { return gridHandler; }
    IBuildingPlacementHandler* LocalFactionHandler() const override;

    bool RegisterFactionPlacementHandler(int factionID, IBuildingPlacementHandler& newHandler) override;
    bool Add(int factionID, IBuildingPlacementTask& creationTask,
             const BuildingPlacementOptions& options) override;
    bool Stop(int factionID) override;
    ErrorMessage CanPlace(IBuildingPlacer& buildingPlacer) override;

private:
    void OnFrame() override;
    // Called by the GameStartRunning event, and unsubscribes itself.
    void RegisterLocalHandler();
    [[nodiscard]] IBuildingPlacementHandler* FindHandler(int factionID) const;
    /// As FindHandler, and logs when there is none.
    [[nodiscard]] IBuildingPlacementHandler* RequireHandler(int factionID) const;

    float buildingPositionYOffset = 0.01F;
    float terrainMaxDistance = 1.5F;
    std::vector<Ref<TerrainAreaType>> placableTerrainAreas;
    std::vector<Ref<TerrainAreaType>> ignoreTerrainAreas;
    AudioClipFetcher placeBuildingAudio; ///< For buildings that have no sound of their own.
    // Used for the local faction when the game manager's children offer no other handler. It lives
    // inside this object, and the table then refers to it.
    LocalFactionPlacementHandler localFactionPlacementHandler;

    // Keyed by faction ID. Entries are added only by RegisterFactionPlacementHandler, after the
    // handler's own Init.
    OrderedMap<int, Ref<IBuildingPlacementHandler>> handlers;
    // Worked out once in Init, so later changes to placableTerrainAreas do not reach it.
    LayerMask placableLayerMask;
    Ref<IGridPlacementHandler> gridHandler;
    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;
};

} // namespace Warloom
