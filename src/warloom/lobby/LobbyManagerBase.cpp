/*
 * Runs a lobby from its first frame until it is left. Start-up registers the services on the
 * object, checks that there are maps, readies the selectors and only then calls OnInit, which a
 * refusal on the way leaves uncalled. Slot references turn null when their objects go, so readers
 * purge the list first, and a slot's id is simply its place in it. The choices are held twice, as
 * ids in currentLobbyGameData and as values in the selectors; Data() takes everything but the seed
 * from the selectors.
 */
#include "warloom/lobby/LobbyManagerBase.h"

#include "warloom/lobby/LobbyServices.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/match/scenes/PersistentObjectRegistry.h"

namespace Warloom {

// --- Start-up

template <class Slot> void LobbyManagerBase<Slot>::OnFirstFrame() {
    PersistentObjectRegistry::KeepAcrossLoads(this->Object());
    // Taken straight from the object because the service registry is still empty, and
    // RegisterServices may already have a duplicate to report.
    logger = this->template GetComponent<ILobbyLoggingService>();
    WarloomHelper::InitLogging(*this);
    if (!RegisterServices()) {
        return;
    }
    lobbyUIMgr = this->template GetService<ILobbyManagerUI>();
    playerMessageUIHandler = this->template GetService<ILobbyPlayerMessageUIHandler>();
    if (!lobbyUIMgr) {
        Refuse(Format("[{0}] A component that extends the interface '{1}' must be attached to the same game "
                      "object to handle UI.",
                      this->ClassName(), Engine::TypeName<ILobbyManagerUI>()));
        return;
    }
    factionSlots.clear();
    // Must come before maps.front() below, which is undefined on an empty vector.
    if (maps.empty()) {
        Refuse(Format("[{0}] At least one map must be assigned!", this->ClassName()));
        return;
    }
    if (logger) {
        for (const LobbyMapData& map : maps) {
            map.Init(*logger);
        }
    }
    factionColorSelector.Init(*this);
    defeatConditionSelector.Init(*this);
    timeModifierSelector.Init(*this);
    initialResourcesSelector.Init(*this);
    // Only the seed is named, so the other choices fall back to their defaults. A first map that
    // takes at most 4 factions passes 4 to the generator.
    currentLobbyGameData = {.factionSlotIndexSeed =
                                WarloomHelper::GenerateRandomIndexList(maps.front().factionsAmount.Max())};
    OnInit();
}

template <class Slot> bool LobbyManagerBase<Slot>::RegisterServices() {
    const std::vector<ILobbyService*> found = this->template GetComponents<ILobbyService>();
    for (ILobbyService* service : found) {
        // Add answers the service that already holds the key, or null when the new one was taken
        // in.
        if (const ILobbyService* holder = services.Add(*service)) {
            Refuse(
                Format("[{0}] Service with type '{1}' has more than one instance: '{2}' && '{3}', only one "
                       "is allowed!",
                       this->ClassName(), Engine::TypeName(service->ServiceKey()), service->ClassName(),
                       holder->ClassName()));
            return false;
        }
    }
    // A second pass, so that each service is initialised with all of them registered, whatever the
    // order of the components.
    for (ILobbyService* service : services.All()) {
        service->Init(*this);
    }
    return true;
}

template <class Slot> ILobbyService* LobbyManagerBase<Slot>::FindService(const std::type_info& key) {
    if (ILobbyService* service = services.Find(key)) {
        return service;
    }
    Refuse(Format("[{0}] No service of type: '{1}' has been registered!", this->ClassName(),
                  Engine::TypeName(key)));
    return nullptr;
}

template <class Slot> void LobbyManagerBase<Slot>::Refuse(std::string_view problem) {
    LogLobbyError(logger.Get(), problem, this);
}

// --- Slots and maps

template <class Slot> void LobbyManagerBase<Slot>::DropDestroyedSlots() const {
    // The list is mutable so that const readers can purge it too.
    std::erase(factionSlots, nullptr);
}

template <class Slot> std::vector<Slot*> LobbyManagerBase<Slot>::FactionSlots() {
    DropDestroyedSlots();
    // A copy, so a caller may add or remove slots while looping over it.
    return {factionSlots.begin(), factionSlots.end()};
}

template <class Slot> int LobbyManagerBase<Slot>::FactionSlotCount() const {
    DropDestroyedSlots();
    return static_cast<int>(factionSlots.size());
}

template <class Slot> Slot* LobbyManagerBase<Slot>::GetFactionSlot(int factionSlotID) {
    DropDestroyedSlots();
    return WarloomHelper::IsValidIndex(factionSlotID, factionSlots) ? factionSlots[factionSlotID].Get()
                                                                    : nullptr;
}

template <class Slot> int LobbyManagerBase<Slot>::GetFactionSlotID(const Slot* slot) {
    // Purging first keeps ids dense: of slots 0, 1 and 2, losing slot 0 makes the old 2 answer 1.
    // Ids are therefore not to be kept across removals.
    DropDestroyedSlots();
    const auto found =
        std::ranges::find(factionSlots, slot, [](const Ref<Slot>& held) { return held.Get(); });
    return found == factionSlots.end() ? -1 : static_cast<int>(found - factionSlots.begin());
}

template <class Slot> Slot* LobbyManagerBase<Slot>::GetHostFactionSlot() {
    for (Slot* slot : FactionSlots()) {
        if (slot->Role() == FactionSlotRole::host) {
            return slot;
        }
    }
    return nullptr;
}

template <class Slot> const LobbyMapData* LobbyManagerBase<Slot>::GetMapAt(int mapID) const {
    return WarloomHelper::IsValidIndex(mapID, maps) ? &maps[mapID] : nullptr;
}

template <class Slot> const LobbyMapData* LobbyManagerBase<Slot>::GetMap(int mapID) const {
    // An id without a map yields the current map, which is itself null when the current mapID has
    // none.
    const LobbyMapData* map = GetMapAt(mapID);
    return map ? map : CurrentMap();
}

template <class Slot> void LobbyManagerBase<Slot>::AddFactionSlot(Slot& newSlot) {
    // While a start is pending the slot is silently left out: no subscription and no event.
    if (this->IsStartingLobby()) {
        return;
    }
    factionSlots.emplace_back(&newSlot);
    newSlot.FactionRoleUpdated.Subscribe(this, &LobbyManagerBase::HandleFactionRoleUpdated);
    this->FactionSlotAdded.Raise(newSlot);
}

template <class Slot> void LobbyManagerBase<Slot>::RemoveSlot(Slot& slot) {
    if (!this->CanRemoveFactionSlot(&slot)) {
        return;
    }
    // Erased before the interrupt, the event and the hook, so whoever they reach already sees the
    // list without the slot.
    std::erase(factionSlots, &slot);
    if (this->IsStartingLobby()) { // Deliberately: a removal is how a pending start is called off.
        OnStartLobbyInterrupt();
    }
    slot.FactionRoleUpdated.Unsubscribe(this, &LobbyManagerBase::HandleFactionRoleUpdated);
    this->FactionSlotRemoved.Raise(slot);
    OnFactionSlotRemoved(slot);
}

// --- Choices and the start

template <class Slot> void LobbyManagerBase<Slot>::SetLobbyGameData(LobbyGameData lobbyGameData) {
    // The new data is in place before the event and the hook, which get the old data to compare
    // with.
    const LobbyGameData prevLobbyGameData = std::exchange(currentLobbyGameData, std::move(lobbyGameData));
    // Data() reads the selectors, so a lobby that only receives its choices has to bring them into
    // line with the new ids.
    if (!IsLobbyGameDataMaster()) {
        defeatConditionSelector.SetOption(currentLobbyGameData.defeatConditionID);
        timeModifierSelector.SetOption(currentLobbyGameData.timeModifierID);
        initialResourcesSelector.SetOption(currentLobbyGameData.initialResourcesID);
    }
    this->LobbyGameDataUpdated.Raise(prevLobbyGameData);
    OnLobbyGameDataUpdated(prevLobbyGameData);
}

template <class Slot> void LobbyManagerBase<Slot>::StartLobby() {
    if (!this->IsStartingLobby()) {
        OnStartLobby();
    }
}

template <class Slot> bool LobbyManagerBase<Slot>::InterruptStartLobby() {
    if (!this->IsStartingLobby()) {
        return false;
    }
    OnStartLobbyInterrupt();
    return true;
}

template <class Slot> void LobbyManagerBase<Slot>::LeaveLobby() {
    // Leaving during a pending start only calls the start off; it takes another call to leave.
    if (InterruptStartLobby()) {
        return;
    }
    OnPreLobbyLeave();
    PersistentObjectRegistry::Destroy(&this->Object());
}

// --- The match

template <class Slot>
void LobbyManagerBase<Slot>::OnInputAdderReady(std::unique_ptr<IInputAdder> newInputAdder) {
    // Stored before the event, so a listener that asks IsInputAdderReady() finds it there.
    inputAdder = std::move(newInputAdder);
    InputAdderReady.Raise(*this);
}

template <class Slot> const GameData& LobbyManagerBase<Slot>::Data() const {
    // Rebuilt in the member on each call: a reference from an earlier call shows the new values,
    // so copy what has to last.
    gameData = {
        .defeatCondition = defeatConditionSelector.CurrentValue(),
        .timeModifierOptions = {timeModifierSelector.Options(), timeModifierSelector.CurrentValueIndex()},
        .initialResources = initialResourcesSelector.CurrentValue(),
        .factionSlotIndexSeed = currentLobbyGameData.factionSlotIndexSeed};
    return gameData;
}

template <class Slot> std::vector<FactionSlotData> LobbyManagerBase<Slot>::FactionSlotDataSet() const {
    DropDestroyedSlots();
    std::vector<FactionSlotData> dataSet;
    dataSet.reserve(factionSlots.size());
    for (const Ref<Slot>& slot : factionSlots) {
        dataSet.push_back(slot->Data());
    }
    return dataSet;
}

template <class Slot> void LobbyManagerBase<Slot>::OnGameBuilt(IGameManager& gameMgr) {
    if (lobbyUIMgr) {
        lobbyUIMgr->Toggle(false);
    }
    const std::vector<Slot*> slots = FactionSlots();
    for (int i = 0; i < std::ssize(slots); ++i) {
        // Lobby slot i goes with the match's slot i, the same order in which FactionSlotDataSet
        // lists them. A lobby slot without a counterpart is passed over.
        if (IFactionSlot* gameFactionSlot = gameMgr.GetFactionSlot(i)) {
            slots[i]->OnGameBuilt(*gameFactionSlot);
        }
    }
    // Set before the hook, so a subclass can already use ActiveGameMgr() there.
    activeGameMgr = &gameMgr;
    OnGameBuiltComplete(gameMgr);
}

template <class Slot> void LobbyManagerBase<Slot>::OnGameLeave() {
    LeaveLobby();
    activeGameMgr = nullptr;
}

// The members are defined in this source file, so a lobby with another kind of slot needs its own
// instantiation here or it will not link.
template class LobbyManagerBase<ILocalLobbyFactionSlot>;

} // namespace Warloom
