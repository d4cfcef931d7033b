/*
 * Routes placement requests to the handler registered for a faction and updates the handlers each
 * frame while the game runs. Init gathers the services and terrain layers, then waits for the game
 * to start running before it registers the local faction's handler. Requests look the handler up
 * by faction ID and log when there is none, while plain queries look it up silently. Other
 * factions get a handler only through RegisterFactionPlacementHandler.
 */
#include "warloom/construction/placement/BuildingPlacement.h"

#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/IGridPlacementHandler.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"

namespace Warloom {

void BuildingPlacement::Describe(Engine::Class<BuildingPlacement>& type) {
    type.Field("buildingPositionYOffset", &BuildingPlacement::buildingPositionYOffset);
    type.Field("terrainMaxDistance", &BuildingPlacement::terrainMaxDistance);
    type.Field("placableTerrainAreas", &BuildingPlacement::placableTerrainAreas);
    type.Field("ignoreTerrainAreas", &BuildingPlacement::ignoreTerrainAreas);
    type.Field("placeBuildingAudio", &BuildingPlacement::placeBuildingAudio);
    type.Field("localFactionPlacementHandler", &BuildingPlacement::localFactionPlacementHandler);
}

void BuildingPlacement::Init(IGameManager& manager) {
    gameMgr = &manager;
    logger = manager.GetService<IGameLoggingService>();
    gridHandler = GetComponent<IGridPlacementHandler>();
    // The grid is optional. When there is one, it is initialised from here, before the terrain
    // areas are checked.
    if (gridHandler) {
        gridHandler->Init(manager);
    }
    if (placableTerrainAreas.empty()) {
        logger->LogWarning(Format("[{0}] No building placement terrain areas have been defined in the "
                                  "'Placable Terrain Areas'. You will not be able to place buildings!",
                                  ClassName()));
    }
    if (!logger->RequireValid(
            placableTerrainAreas,
            Format("[{0}] 'Placable Terrain Areas' field has some invalid elements!", ClassName()))) {
        // Leaving here skips the loop below, which dereferences every area, and also the
        // subscription, so no local handler is registered by this service.
        return;
    }
    for (const TerrainAreaType* area : placableTerrainAreas) {
        // Collects the layers of all areas: one area on layer 3 and another on layer 5 give a mask
        // holding both.
        placableLayerMask = placableLayerMask | area->Layers();
    }
    manager.GameStartRunning.Subscribe(this, &BuildingPlacement::RegisterLocalHandler);
}

void BuildingPlacement::RegisterLocalHandler() {
    if (gameMgr->LocalFactionSlot()) {
        // A handler found among the game manager's children takes precedence over the built-in
        // one.
        auto* custom = gameMgr->GetComponentInChildren<IBuildingPlacementHandler>();
        RegisterFactionPlacementHandler(gameMgr->LocalFactionSlotID(),
                                        custom ? *custom : localFactionPlacementHandler);
    }
    // Runs even without a local faction slot, so the registration is tried only once.
    gameMgr->GameStartRunning.UnsubscribeAll(this);
}

bool BuildingPlacement::RegisterFactionPlacementHandler(int factionID,
                                                        IBuildingPlacementHandler& newHandler) {
    IFactionSlot* slot = gameMgr->GetFactionSlot(factionID);
    // The first handler stays: a second registration for the same faction is refused, not swapped
    // in.
    if (!slot || FindHandler(factionID)) {
        logger->LogError(Format("[{0}] Attempting to register new placement handler for faction ID '{1}' "
                                "while it already has one assigned or is an invalid faction ID!",
                                ClassName(), factionID));
        return false;
    }
    // Init runs before the handler enters the table, so a lookup made during it does not find this
    // handler yet.
    newHandler.Init(*gameMgr, *slot);
    handlers.Set(factionID, &newHandler);
    return true;
}

IBuildingPlacementHandler* BuildingPlacement::FindHandler(int factionID) const {
    const auto* handler = handlers.Find(factionID);
    // A missing entry and an entry with an empty reference both come out as null.
    return handler ? handler->Get() : nullptr;
}

IBuildingPlacementHandler* BuildingPlacement::RequireHandler(int factionID) const {
    IBuildingPlacementHandler* handler = FindHandler(factionID);
    if (!handler) {
        logger->LogError(Format(
            "[{0}] '{1}' is an invalid faction ID or one that does not have a valid placement handler!",
            ClassName(), factionID));
    }
    return handler;
}

IBuildingPlacementHandler* BuildingPlacement::LocalFactionHandler() const {
    // Can be asked before Init, when gameMgr is still null.
    return gameMgr ? FindHandler(gameMgr->LocalFactionSlotID()) : nullptr;
}

bool BuildingPlacement::Add(int factionID, IBuildingPlacementTask& creationTask,
                            const BuildingPlacementOptions& options) {
    IBuildingPlacementHandler* handler = RequireHandler(factionID);
    // The handler's error code is reduced to a bool, so the caller cannot tell a refusal from a
    // missing handler except by the log.
    return handler && handler->Add(creationTask, options) == ErrorMessage::none;
}

bool BuildingPlacement::Stop(int factionID) {
    IBuildingPlacementHandler* handler = RequireHandler(factionID);
    return handler && handler->Stop();
}

ErrorMessage BuildingPlacement::CanPlace(IBuildingPlacer& buildingPlacer) {
    IBuildingPlacementHandler* handler = RequireHandler(buildingPlacer.GetBuilding()->FactionID());
    return handler ? handler->CanPlace(buildingPlacer) : ErrorMessage::none;
}

void BuildingPlacement::OnFrame() {
    if (!gameMgr || gameMgr->State() != GameStateType::running) {
        return;
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) { // An update may register another.
        // The size and the entry are read again on every pass, so no iterator is held across
        // OnUpdate that a growing table could invalidate.
        if (IBuildingPlacementHandler* handler = handlers.begin()[i].second) {
            handler->OnUpdate();
        }
    }
}

} // namespace Warloom
