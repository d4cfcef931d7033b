/*
 * Carries a faction slot from inactive to active to eliminated. Init takes the data of the match
 * and, if its checks pass, activates the slot, which creates the faction manager and, for the npc
 * role, the opponent. InitDefaultFactionEntities can then set up or destroy the entities assigned
 * to the slot. An Init that fails logs the reason and leaves the slot inactive, without a manager.
 */
#include "warloom/match/factions/FactionSlot.h"

#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/opponent/contracts/INPCManager.h"
#include "warloom/opponent/contracts/NPCType.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/IMainCameraPanningHandler.h"

namespace Warloom {

namespace {

void DestroyAll(const std::vector<Ref<IFactionEntity>>& entities) {
    for (const Ref<IFactionEntity>& entity : entities) {
        if (entity) {
            Engine::DestroyNow(&entity->Object());
        }
    }
}

} // namespace

void FactionSlot::Describe(Engine::Class<FactionSlot>& type) {
    type.Field("enabled", &FactionSlot::enabled);
    type.Field("data", &FactionSlot::data);
    type.Field("initialCamLookAtPosition", &FactionSlot::initialCamLookAtPosition);
    type.Field("initialFactionEntities", &FactionSlot::initialFactionEntities);
}

void FactionSlot::Report(LoggingType type, std::string_view problem) const {
    WarloomHelper::Log(Format("[FactionSlot - ID: {0}] {1}", id, problem), nullptr, type);
}

void FactionSlot::Init(FactionSlotData newData, int ID, IGameManager& manager) {
    if (state != FactionSlotState::inactive) {
        WarloomHelper::LogError(Format("[FactionSlot] Slot state must be set to inactive in order to "
                                       "initialize it, current state is '{0}'!",
                                       state));
        return;
    }
    gameMgr = &manager;
    mainCameraController = manager.GetService<IMainCameraController>();
    data = std::move(newData);
    id = ID;
    // With a forcedID of 2 and an ID of 1 the slot stays inactive, although data and id are
    // already stored.
    if (data.forceID && id != data.forcedID) {
        WarloomHelper::LogError(Format("[FactionSlot] faction slot was supposed to initialize with forced ID "
                                       "{0} but was assigned ID {1} instead!",
                                       data.forcedID, id));
        return;
    }
    if (initialCamLookAtPosition) {
        factionSpawnPosition = initialCamLookAtPosition->Position();
    } else {
        Report(LoggingType::warning, "The 'Initial Camera Look At Position' field has not been assigned and "
                                     "therefore the initial camera position is set to (0,0,0)");
    }
    // Unlike a missing camera position, which only warns, one invalid entity keeps the slot from
    // becoming active.
    if (!WarloomHelper::IsValid(initialFactionEntities.GetAll())) {
        Report(LoggingType::error, "'Initial Faction Entities' has some invalid elements assigned!");
        return;
    }
    UpdateState(FactionSlotState::active);
}

void FactionSlot::InitDestroy() {
    for (const Ref<IFactionEntity>& entity : initialFactionEntities.GetAll()) {
        if (entity) {
            Engine::DestroyNow(&entity->Object());
        } else {
            Report(LoggingType::error, "Attempting to immediately destroy invalid elements assigned to the "
                                       "'Initial Faction Entities' field!");
        }
    }
}

void FactionSlot::InitDefaultFactionEntities() {
    // No manager means that the slot was never activated. The flag below is not set yet, so a call
    // after activation still works.
    if (!factionMgr) {
        return;
    }
    // Tests and sets the flag in one step, so a second call stops before it touches the entities
    // again.
    if (std::exchange(initialFactionEntitiesInitialized, true)) {
        Report(
            LoggingType::error,
            "The initial faction entities have been already initialized. Unable to initialize them again!");
        return;
    }
    std::vector<Ref<IFactionEntity>> rest;
    // Fills `rest` with the entities that do not go with data.type. Those are destroyed in either
    // case; ClearDefaultEntities decides only about the matching ones.
    const std::vector<Ref<IFactionEntity>> matching = initialFactionEntities.GetFiltered(data.type, rest);
    if (gameMgr->ClearDefaultEntities()) {
        DestroyAll(matching);
    } else {
        WarloomHelper::InitFactionEntities(matching, id);
    }
    DestroyAll(rest);

    if (data.isLocalPlayer && mainCameraController && mainCameraController->PanningHandler()) {
        mainCameraController->PanningHandler()->LookAt(factionSpawnPosition, false);
    }
}

// Allows two steps, inactive to active and active to eliminated, and no way back. A call with the
// current state does nothing and raises no event; any other step is logged and refused.
void FactionSlot::UpdateState(FactionSlotState newState) {
    if (newState == state) {
        return;
    }
    if (state == FactionSlotState::inactive && newState == FactionSlotState::active) {
        Activate();
    } else if (state == FactionSlotState::active && newState == FactionSlotState::eliminated) {
        Engine::Destroy(currentNPCMgr ? &currentNPCMgr->Object() : nullptr);
    } else {
        Report(LoggingType::error,
               Format("Unable to update the faction slot state from '{0}' to '{1}'!.", state, newState));
        return;
    }
    // Set after Activate, so code that runs in there still reads inactive, and before the event,
    // since FactionManager::HandleSlotStateUpdated asks for State().
    state = newState;
    FactionSlotStateUpdated.Raise(*this);
}

void FactionSlot::Activate() {
    // Has to exist before StartOpponent, which hands it to the opponent. Its constructor
    // subscribes to this slot, so it also hears the event that follows activation.
    factionMgr = std::make_unique<FactionManager>(*gameMgr, *this);
    if (data.role == FactionSlotRole::npc) {
        StartOpponent();
    }
}

void FactionSlot::StartOpponent() {
    if (!data.npcType) {
        Report(LoggingType::warning,
               "No NPC type has been assigned! Faction will be initiated as dummy faction.");
        // The slot still becomes active and keeps its manager, only without an opponent.
        return;
    }
    const INPCManager* original = data.npcType->GetNPCManagerTemplate(data.type);
    if (!original) {
        Report(LoggingType::warning,
               Format("No NPC manager defined for the faction slot's NPC type {0} and faction type '{1}'. "
                      "Faction will be initiated as dummy faction.",
                      data.npcType->Key(), WarloomHelper::GetKey(data.type)));
    } else if (WarloomHelper::IsMasterInstance()) {
        // On other instances CurrentNPCMgr stays null, even for a slot with the npc role.
        currentNPCMgr = &Engine::Instantiate(*original);
        currentNPCMgr->Init(*data.npcType, *gameMgr, *factionMgr);
    }
}

} // namespace Warloom
