/*
 * Runs the lobby of a match on this machine: it makes and destroys the slot rows, fits their
 * number to the current map's limits, and loads the map's scene after a delay. Starting locks the
 * rows and the window and launches startRoutine; an interrupt stops that routine and unlocks them.
 * While a start is pending AddFactionSlot does nothing, which callers that wait for the count to
 * rise must allow for.
 */
#include "warloom/lobby/LocalLobbyManager.h"

#include "engine/app/App.h"
#include "engine/ui/text/Translation.h"
#include "warloom/match/commands/DirectInputAdder.h"

namespace Warloom {

void LocalLobbyManager::Describe(Engine::Class<LocalLobbyManager>& type) {
    DescribeBase(type);
    type.Field("prevScene", &LocalLobbyManager::prevScene);
    type.Field("lobbyFactionTemplate", &LocalLobbyManager::lobbyFactionTemplate);
    type.Field("startDelayTime", &LocalLobbyManager::startDelayTime);
    type.Field("startLobbyEvent", &LocalLobbyManager::startLobbyEvent);
    type.Field("sceneLoader", &LocalLobbyManager::sceneLoader);
    type.Action("AddFactionSlot",
                static_cast<void (LocalLobbyManager::*)()>(&LocalLobbyManager::AddFactionSlot));
}

bool LocalLobbyManager::IsStartingLobby() const {
    return !ActiveGameMgr() && startRoutine.IsRunning();
}

// With a minimum of 2, one of three slots can go but neither of two can. A pending start makes no
// difference here, so the rows' remove buttons stay usable during it.
bool LocalLobbyManager::CanRemoveFactionSlot(const ILocalLobbyFactionSlot* slot) {
    const LobbyMapData* map = CurrentMap();
    return Engine::Exists(slot) && map && map->factionsAmount.Min() < FactionSlotCount();
}

void LocalLobbyManager::OnInit() {
    if (!lobbyFactionTemplate) {
        Refuse(Format("[{0}] The field 'Lobby Faction Prefab' must be assigned!", ClassName()));
        return;
    }
    for (int i = 0; i < CurrentMap()->factionsAmount.Min(); ++i) {
        AddFactionSlot();
    }
}

void LocalLobbyManager::AddFactionSlot() {
    const LobbyMapData* map = CurrentMap();
    if (IsStartingLobby() || !map || !lobbyFactionTemplate) {
        return;
    }
    if (FactionSlotCount() >= map->factionsAmount.Max()) {
        // Translated before the number is put in, so one text serves every maximum.
        ShowMessage(
            Format(Engine::Translation::Of("Maximum factions amount {0} for this map has been reached."),
                   map->factionsAmount.Max()));
        return;
    }
    SceneObject& row = Engine::Instantiate(*lobbyFactionTemplate, &Object());
    // rowsMade counts the rows made, not those present, so a removal frees no name: the first row
    // keeps the template's name and the second gets "(1)" after it.
    if (const int made = rowsMade++; made > 0) { // Each row a name of its own, as copies in content get.
        row.SetName(Format("{0} ({1})", row.Name(), made));
    }
    auto* slot = row.GetComponent<ILocalLobbyFactionSlot>();
    if (!slot) {
        Refuse(Format("[{0}] The 'Lobby Faction Prefab' has no faction slot component!", ClassName()));
        Engine::Destroy(&row);
        return;
    }
    if (FactionSlotCount() == 0) {
        localFactionSlot = slot;
    }
    // Added before Init, which takes the row's colour from the count. The first slot then sees a
    // count of 1 and becomes the host; the second sees 2 and becomes an opponent.
    LobbyManagerBase::AddFactionSlot(*slot);
    slot->Init(*this, FactionSlotCount() < 2);
    ShowMessage(Engine::Translation::Of("New faction slot added!"));
}

void LocalLobbyManager::OnFactionSlotRemoved(ILocalLobbyFactionSlot& slot) {
    Engine::Destroy(&slot.Object());
    ShowMessage(Engine::Translation::Of("Faction slot removed!"));
}

// Fits the slots to the current map. With six slots and a maximum of 4, indices 5 and 4 go, so the
// earliest rows are kept; with one slot and a minimum of 3, two are added.
void LocalLobbyManager::OnLobbyGameDataUpdated(const LobbyGameData& /*prevLobbyGameData*/) {
    const LobbyMapData* map = CurrentMap();
    if (!map) {
        return;
    }
    // A pass that changes nothing (a start pending, or the slot refused) ends the loop.
    for (int count = FactionSlotCount(); count > map->factionsAmount.Max(); count = FactionSlotCount()) {
        RemoveFactionSlot(*GetFactionSlot(count - 1));
        if (FactionSlotCount() >= count) {
            break;
        }
    }
    for (int count = FactionSlotCount(); count < map->factionsAmount.Min(); count = FactionSlotCount()) {
        AddFactionSlot();
        if (FactionSlotCount() <= count) {
            break;
        }
    }
}

void LocalLobbyManager::OnStartLobby() {
    SetSlotsInteractable(false);
    if (lobbyUIMgr) {
        lobbyUIMgr->SetInteractable(false);
    }
    ShowMessage(Engine::Translation::Of("Starting game..."));
    // Stored before startLobbyEvent is invoked, so its listeners find the routine already in
    // place.
    startRoutine = StartRoutine(StartAfterDelay());
    startLobbyEvent.Invoke();
}

Routine LocalLobbyManager::StartAfterDelay() {
    co_await Engine::Seconds(startDelayTime);
    if (const LobbyMapData* map = CurrentMap()) {
        sceneLoader.LoadScene(map->sceneName, this);
    }
}

void LocalLobbyManager::OnStartLobbyInterrupt() {
    // The exchange empties the member before the stop, so the calls below no longer see a pending
    // start.
    StopRoutine(std::exchange(startRoutine, {}));
    SetSlotsInteractable(true);
    if (lobbyUIMgr) {
        lobbyUIMgr->SetInteractable(true);
    }
    ShowMessage(Engine::Translation::Of("Game start interrupted!"));
}

void LocalLobbyManager::OnPreLobbyLeave() {
    Engine::App::Current().RequestScene(prevScene);
}

void LocalLobbyManager::OnGameBuiltComplete(IGameManager& gameMgr) {
    OnInputAdderReady(std::make_unique<DirectInputAdder>(gameMgr));
}

void LocalLobbyManager::SetSlotsInteractable(bool interactable) {
    for (ILocalLobbyFactionSlot* slot : FactionSlots()) {
        slot->SetInteractable(interactable);
    }
}

void LocalLobbyManager::ShowMessage(std::string text) const {
    if (playerMessageUIHandler) {
        playerMessageUIHandler->Message().Display(std::move(text), MessageType::info);
    }
}

} // namespace Warloom
