/*
 * Runs one row of the lobby: taps, typing and menu picks are stored in inputData, and Data turns
 * those ids into a colour and types with the help of the current map. A change of map or faction
 * type rebuilds the menus through ResetFactionType and ResetNPCType, which look up the old choice
 * by name, since an index can mean something else in a new list. The prev fields serve that
 * lookup, so the order in which they are updated matters.
 */
#include "warloom/lobby/LocalLobbyFactionSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextInput.h"
#include "warloom/lobby/LobbyServices.h"
#include "warloom/lobby/contracts/ILobbyManager.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/helpers/Display.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {

namespace {

// A null type still takes a place, as an empty name, so option i keeps matching entry i of the
// map's list.
std::vector<std::string> NPCTypeNames(const std::vector<Ref<NPCType>>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const Ref<NPCType>& type : types) {
        names.push_back(type ? type->Name() : "");
    }
    return names;
}

} // namespace

void LocalLobbyFactionSlot::Describe(Engine::Class<LocalLobbyFactionSlot>& type) {
    type.Base<Engine::Component>();
    type.Field("factionColorImage", &LocalLobbyFactionSlot::factionColorImage);
    type.Field("factionNameInput", &LocalLobbyFactionSlot::factionNameInput);
    type.Field("factionTypeMenu", &LocalLobbyFactionSlot::factionTypeMenu);
    type.Field("npcTypeMenu", &LocalLobbyFactionSlot::npcTypeMenu);
    type.Field("removeButton", &LocalLobbyFactionSlot::removeButton);
}

// Works from inputData, not from the controls. Without a lobby it fills in just the role, name and
// isLocalPlayer; without a map it adds the colour but no types.
FactionSlotData LocalLobbyFactionSlot::Data() const {
    FactionSlotData data{
        .role = role, .name = inputData.name, .isLocalPlayer = role == FactionSlotRole::host};
    if (!lobbyMgr) {
        return data;
    }
    data.color = lobbyMgr->FactionColorSelector().Get(inputData.colorID);
    if (const LobbyMapData* map = lobbyMgr->CurrentMap()) {
        data.type = map->GetFactionType(inputData.factionTypeID);
        // A random slot chose from the map's list for random slots, which its menu showed.
        data.npcType = inputData.isFactionTypeRandom
                           ? map->GetRandomFactionTypeNPCType(inputData.npcTypeID)
                           : map->GetNPCType(inputData.factionTypeID, inputData.npcTypeID);
    }
    return data;
}

// --- Start-up

void LocalLobbyFactionSlot::Init(ILocalLobbyManager& manager, bool isPlayerControlled) {
    lobbyMgr = &manager;
    logger = manager.GetService<ILobbyLoggingService>();
    lobbyUIMgr = manager.GetService<ILobbyManagerUI>();
    playerMessageUIHandler = manager.GetService<ILobbyPlayerMessageUIHandler>();
    // A row that lacks a control stays uninitialised: nothing is wired or subscribed, and neither
    // event is raised.
    if (!HasControls()) {
        return;
    }
    Wire();
    manager.LobbyGameDataUpdated.Subscribe(this, &LocalLobbyFactionSlot::HandleLobbyGameDataUpdated);
    manager.FactionSlotAdded.Subscribe(this, &LocalLobbyFactionSlot::HandleSlotsChanged);
    manager.FactionSlotRemoved.Subscribe(this, &LocalLobbyFactionSlot::HandleSlotsChanged);
    // Fills both menus from the current map, so that the SetValue calls below have options to
    // select.
    ResetFactionType(-1);

    role = isPlayerControlled ? FactionSlotRole::host : FactionSlotRole::npc;
    // The lobby has already counted this slot, hence the minus one: the first slot takes colour 0,
    // the third colour 2. An index without a colour shows defaultColor.
    inputData = {.name = role == FactionSlotRole::host ? "player" : "npc",
                 .colorID = manager.FactionSlotCount() - 1,
                 .factionTypeID = 0,
                 .npcTypeID = 0};
    factionNameInput->SetTextWithoutNotify(inputData.name);
    factionColorImage->SetColor(manager.FactionColorSelector().Get(inputData.colorID));
    // isInteractable starts false and is set just after, so a change event from these two calls is
    // not taken as the player's choice.
    factionTypeMenu->SetValue(inputData.factionTypeID);
    npcTypeMenu->SetValue(inputData.npcTypeID);
    SetInteractable(true);

    // Set before the events, so their listeners already see IsInitialized() as true.
    isInitialized = true;
    FactionSlotInitialized.Raise(*this);
    FactionRoleUpdated.Raise(*this);
}

bool LocalLobbyFactionSlot::HasControls() const {
    const std::pair<bool, std::string_view> required[] = {
        {factionColorImage.Get() != nullptr, "Faction Color Image"},
        {factionNameInput.Get() != nullptr, "Faction Name Input"},
        {factionTypeMenu.Get() != nullptr, "Faction Type Menu"},
        {npcTypeMenu.Get() != nullptr, "NPC Type Menu"},
        {removeButton.Get() != nullptr, "Remove Button"},
    };
    for (const auto& [present, field] : required) {
        if (!present) {
            LogLobbyError(logger.Get(), Format("[{0}] The field '{1}' is required!", ClassName(), field),
                          this);
            return false;
        }
    }
    return true;
}

void LocalLobbyFactionSlot::Wire() {
    SceneObject& swatch = factionColorImage->Object();
    // Taps on the image come from a PointerEvents component, which is reused if the swatch has one
    // and added if not.
    auto* taps = swatch.GetComponent<Engine::PointerEvents>();
    (taps ? *taps : swatch.AddComponent<Engine::PointerEvents>()).Clicked.Subscribe(this, [this] {
        OnColorClicked();
    });
    factionNameInput->EditEnded.Subscribe(this, [this](const std::string&) { OnNameEdited(); });
    factionTypeMenu->ValueChanged.Subscribe(this, [this](int) { OnFactionTypeChanged(); });
    npcTypeMenu->ValueChanged.Subscribe(this, [this](int) { OnNPCTypeChanged(); });
    removeButton->Clicked.Subscribe(this, [this] {
        if (lobbyMgr) {
            lobbyMgr->RemoveFactionSlot(*this);
        }
    });
}

void LocalLobbyFactionSlot::OnDestroy() {
    if (lobbyMgr) {
        lobbyMgr->LobbyGameDataUpdated.Unsubscribe(this, &LocalLobbyFactionSlot::HandleLobbyGameDataUpdated);
        lobbyMgr->FactionSlotAdded.Unsubscribe(this, &LocalLobbyFactionSlot::HandleSlotsChanged);
        lobbyMgr->FactionSlotRemoved.Unsubscribe(this, &LocalLobbyFactionSlot::HandleSlotsChanged);
    }
}

// Runs again with the same flag whenever a slot is added or removed, because the remove button
// depends on the count. With a minimum of 2, an opponent's button works at three slots and is
// disabled at two; the host's row shows neither that button nor the opponent menu.
void LocalLobbyFactionSlot::SetInteractable(bool interactable) {
    if (!factionNameInput || !factionTypeMenu || !npcTypeMenu || !removeButton) {
        return; // It said so at Init.
    }
    const bool isNPC = role == FactionSlotRole::npc;
    factionNameInput->SetInteractable(interactable);
    factionTypeMenu->SetInteractable(interactable);
    npcTypeMenu->Object().SetActive(isNPC);
    npcTypeMenu->SetInteractable(interactable);
    // Deliberately not locked with the rest: removing a slot is how a pending start is called off.
    removeButton->Object().SetActive(isNPC);
    removeButton->SetInteractable(isNPC && lobbyMgr && lobbyMgr->CanRemoveFactionSlot(this));
    isInteractable = interactable;
}

// --- The menus

bool LocalLobbyFactionSlot::IsRandomShown() const {
    // "Random" is last: three types make four options, so it is index 3. std::ssize is signed, so
    // an empty menu gives -1 and not a huge wrapped number.
    return factionTypeMenu->Value() == std::ssize(factionTypeMenu->Options()) - 1;
}

void LocalLobbyFactionSlot::HandleLobbyGameDataUpdated(const LobbyGameData& prevLobbyGameData) {
    ResetFactionType(prevLobbyGameData.mapID);
}

void LocalLobbyFactionSlot::ResetFactionType(int prevMapID) {
    const LobbyMapData* map = lobbyMgr->CurrentMap();
    if (!map) {
        return;
    }
    inputData.prevFactionTypeID = inputData.factionTypeID;
    std::vector<std::string> options;
    for (const FactionTypeInfo* type : map->GetFactionTypes()) {
        options.push_back(type ? type->Name() : "");
    }
    options.push_back(RandomFactionTypeName());

    if (inputData.isFactionTypeRandom) {
        const int shown = factionTypeMenu->Value();
        factionTypeMenu->SetOptions(options);
        // "Random" moves with the length of the list: index 3 after three types, index 2 after
        // two. No event is raised here, so the handler is called by hand below when the position
        // has changed or the drawn type is no longer valid.
        factionTypeMenu->SetValueWithoutNotify(std::ssize(options) - 1);
        // A drawn type that the new map lacks is drawn again, even though "Random" stays where it was.
        if (factionTypeMenu->Value() != shown ||
            !WarloomHelper::IsValidIndex(inputData.factionTypeID, map->factionTypes)) {
            OnFactionTypeChanged();
        }
    } else {
        // The old index is resolved in the previous map, since the same number may be another type
        // in the new one; the id is then read back from the menu.
        const FactionTypeInfo* previous =
            lobbyMgr->GetMap(prevMapID)->GetFactionType(inputData.factionTypeID);
        WarloomHelper::UpdateDropdownValue(*factionTypeMenu, previous ? previous->Name() : "", options);
        inputData.factionTypeID = factionTypeMenu->Value();
    }
    ResetNPCType(prevMapID);
}

// Finds the name of the opponent type chosen before the change. npcTypeID is an index into the
// list that the prev fields select, so this must run before npcTypeID is overwritten.
std::string LocalLobbyFactionSlot::NPCTypeName(int mapID) const {
    const LobbyMapData* map = lobbyMgr->GetMap(mapID);
    const NPCType* type = inputData.isPrevFactionTypeRandom
                              ? map->GetRandomFactionTypeNPCType(inputData.npcTypeID)
                              : map->GetNPCType(inputData.prevFactionTypeID, inputData.npcTypeID);
    return type ? type->Name() : "";
}

void LocalLobbyFactionSlot::ResetNPCType(int prevMapID) {
    const LobbyMapData* map = lobbyMgr->CurrentMap();
    if (!map) {
        return;
    }
    const std::string previous = NPCTypeName(prevMapID);
    WarloomHelper::UpdateDropdownValue(*npcTypeMenu, previous,
                                       NPCTypeNames(inputData.isFactionTypeRandom
                                                        ? map->GetRandomFactionTypeNPCTypes()
                                                        : map->GetNPCTypes(inputData.factionTypeID)));
    inputData.npcTypeID = npcTypeMenu->Value();
}

void LocalLobbyFactionSlot::OnFactionTypeChanged() {
    const LobbyMapData* map = lobbyMgr ? lobbyMgr->CurrentMap() : nullptr;
    if (!map) {
        return;
    }
    inputData.prevFactionTypeID = inputData.factionTypeID;
    if (!isInteractable) {
        factionTypeMenu->SetValue(inputData.factionTypeID);
    } else if (IsRandomShown()) {
        inputData.factionTypeID = Engine::Random::Range(0, static_cast<int>(map->factionTypes.size()));
        inputData.isFactionTypeRandom = true;
    } else {
        inputData.factionTypeID = factionTypeMenu->Value();
        inputData.isFactionTypeRandom = false;
    }
    // Going from type 1 to "Random", prevFactionTypeID is 1 and isPrevFactionTypeRandom still
    // false, so the old opponent name is sought under type 1 before the random list replaces it.
    // From "Random" to "Random" the list does not depend on the drawn type and can stay; after a
    // map change ResetFactionType rebuilds it anyway.
    if (!(inputData.isPrevFactionTypeRandom && inputData.isFactionTypeRandom)) {
        ResetNPCType(-1);
    }
    // Comes last, because NPCTypeName needs the old value during ResetNPCType.
    inputData.isPrevFactionTypeRandom = IsRandomShown();
}

void LocalLobbyFactionSlot::OnNPCTypeChanged() {
    if (!isInteractable) {
        npcTypeMenu->SetValue(inputData.npcTypeID);
        return;
    }
    if (!inputData.isFactionTypeRandom) {
        inputData.prevFactionTypeID = inputData.factionTypeID;
    }
    inputData.npcTypeID = npcTypeMenu->Value();
}

void LocalLobbyFactionSlot::OnNameEdited() {
    const std::string_view trimmed = Engine::Trim(factionNameInput->GetText());
    // A blank name, or one typed while the row is locked, gives way to the last accepted one.
    // Otherwise " Red " is stored and shown as "Red".
    if (!isInteractable || trimmed.empty()) {
        factionNameInput->SetTextWithoutNotify(inputData.name);
        return;
    }
    inputData.name = trimmed;
    factionNameInput->SetTextWithoutNotify(inputData.name);
}

void LocalLobbyFactionSlot::OnColorClicked() {
    if (!isInteractable || !lobbyMgr) {
        return;
    }
    inputData.colorID = lobbyMgr->FactionColorSelector().GetNextIndex(inputData.colorID);
    factionColorImage->SetColor(lobbyMgr->FactionColorSelector().Get(inputData.colorID));
}

} // namespace Warloom
