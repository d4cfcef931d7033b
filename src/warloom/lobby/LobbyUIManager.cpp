/*
 * Keeps the lobby's window and the lobby's data in step. Init fills the map menu and subscribes to
 * the lobby's events; from then on a changed menu has its ids gathered into a LobbyGameData and
 * sent to the lobby, and the lobby's update event makes Refresh redraw the map texts. The canvas,
 * slot parent and map menu are mandatory, while the texts and buttons may be left unassigned.
 */
#include "warloom/lobby/LobbyUIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Translation.h"
#include "warloom/lobby/LobbyServices.h"
#include "warloom/lobby/contracts/ILobbyManager.h"

namespace Warloom {

void LobbyUIManagerBase::Describe(Engine::Class<LobbyUIManagerBase>& type) {
    type.Base<Engine::Component>();
    type.Field("canvas", &LobbyUIManagerBase::canvas);
    type.Field("lobbyFactionSlotParent", &LobbyUIManagerBase::lobbyFactionSlotParent);
    type.Field("mapDropdown", &LobbyUIManagerBase::mapDropdown);
    type.Field("mapDescriptionUIText", &LobbyUIManagerBase::mapDescriptionUIText);
    type.Field("mapFactionAmountUIText", &LobbyUIManagerBase::mapFactionAmountUIText);
    type.Field("addNPCFactionButton", &LobbyUIManagerBase::addNPCFactionButton);
    type.Field("startGameButton", &LobbyUIManagerBase::startGameButton);
}

void LobbyUIManagerBase::Init(ILobbyManagerBase& manager) {
    lobbyMgr = &manager;
    logger = manager.GetService<ILobbyLoggingService>();
    const std::pair<bool, std::string_view> required[] = {
        {canvas.Get() != nullptr, "The 'Canvas' field must be assigned"},
        {lobbyFactionSlotParent.Get() != nullptr, "The 'Lobby Fation Slot Parent' field must be assigned"},
        {mapDropdown.Get() != nullptr, "The 'Map Dropdown menu' field must be assigned"},
    };
    // Stops at the first gap, before any subscription and before OnInit, so LocalLobbyUIManager
    // keeps a null localLobbyMgr and sends nothing.
    for (const auto& [present, problem] : required) {
        if (!present) {
            LogLobbyError(logger.Get(), Format("[{0}] {1}", ClassName(), problem), this);
            return;
        }
    }
    mapDropdown->ValueChanged.Subscribe(this, [this](int) { OnLobbyGameDataUIUpdated(); });
    std::vector<std::string> names;
    // Every map gets an option, in order, because the menu's index is used directly as mapID: the
    // third map is option 2 and mapID 2.
    for (const LobbyMapData& map : manager.Maps()) {
        names.push_back(map.name);
    }
    mapDropdown->SetOptions(std::move(names));
    Refresh();
    manager.FactionSlotAdded.Subscribe(this, &LobbyUIManagerBase::HandleFactionSlotAdded);
    manager.LobbyGameDataUpdated.Subscribe(this, &LobbyUIManagerBase::HandleLobbyGameDataUpdated);
    OnInit();
}

void LobbyUIManagerBase::OnDestroy() {
    if (lobbyMgr) {
        lobbyMgr->FactionSlotAdded.Unsubscribe(this, &LobbyUIManagerBase::HandleFactionSlotAdded);
        lobbyMgr->LobbyGameDataUpdated.Unsubscribe(this, &LobbyUIManagerBase::HandleLobbyGameDataUpdated);
    }
}

void LobbyUIManagerBase::Refresh() {
    // It starts before the lobby has checked its maps, and shows nothing while there are none.
    const LobbyMapData* map = lobbyMgr->CurrentMap();
    if (!map) {
        return;
    }
    // The master's menu is the source of the choice and is left alone; elsewhere the menu follows
    // the lobby's data. It is set without notifying, as ValueChanged would send the same choice
    // straight back towards the lobby.
    if (!lobbyMgr->IsLobbyGameDataMaster()) {
        mapDropdown->SetValueWithoutNotify(lobbyMgr->CurrentLobbyGameData().mapID);
    }
    if (mapDescriptionUIText) {
        mapDescriptionUIText->SetText(Engine::Translation::Of(map->description));
    }
    if (mapFactionAmountUIText) {
        mapFactionAmountUIText->SetText(
            Format("{0} - {1}", map->factionsAmount.Min(), map->factionsAmount.Max()));
    }
}

void LobbyUIManagerBase::HandleFactionSlotAdded(ILobbyFactionSlot& slot) {
    slot.Object().SetParent(lobbyFactionSlotParent, Engine::Keep::localPose);
    slot.Object().SetLocalScale(Vector3(1));
}

void LobbyUIManagerBase::SetInteractable(bool interactable) {
    if (!mapDropdown) {
        return;
    }
    mapDropdown->SetInteractable(interactable);
    lobbyMgr->DefeatConditionSelector().SetInteractable(interactable);
    lobbyMgr->TimeModifierSelector().SetInteractable(interactable);
    lobbyMgr->InitialResourcesSelector().SetInteractable(interactable);
    // These two are also hidden while locked, unlike the menus, and either may be unassigned.
    for (Engine::Button* button : {addNPCFactionButton.Get(), startGameButton.Get()}) {
        if (button) {
            button->SetInteractable(interactable);
            button->Object().SetActive(interactable);
        }
    }
}

void LobbyUIManagerBase::Toggle(bool show) {
    if (canvas) {
        canvas->SetActive(show);
    }
}

// Each id is the index of an option in its menu. A menu that is absent counts as option 0, here
// and in the selectors' CurrentOptionID.
LobbyGameData LobbyUIManagerBase::UIToLobbyGameData() const {
    return {.mapID = mapDropdown ? mapDropdown->Value() : 0,
            .defeatConditionID = lobbyMgr->DefeatConditionSelector().CurrentOptionID(),
            .timeModifierID = lobbyMgr->TimeModifierSelector().CurrentOptionID(),
            .initialResourcesID = lobbyMgr->InitialResourcesSelector().CurrentOptionID()};
}

// --- LocalLobbyUIManager

void LocalLobbyUIManager::OnInit() {
    // Runs last in Init, so a ValueChanged raised while the menu is being filled finds
    // localLobbyMgr still null and goes no further.
    localLobbyMgr = As<ILocalLobbyManager>(lobbyMgr.Get());
}

void LocalLobbyUIManager::OnLobbyGameDataUIUpdated() {
    if (localLobbyMgr) {
        localLobbyMgr->UpdateLobbyGameData(UIToLobbyGameData());
    }
}

} // namespace Warloom
