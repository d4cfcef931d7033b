#pragma once

#include "warloom/lobby/contracts/ILobbyManager.h"
#include "warloom/match/ServiceRegistry.h"
#include "warloom/match/contracts/IGameBuilder.h"
#include "warloom/match/contracts/IInputAdder.h"

namespace Warloom {

/// A lobby of slots of one kind: it keeps the slots, the maps, the selectors and the choices, publishes the
/// lobby services on its object, and builds the match when the map's scene has loaded, which finds it as the
/// only object kept across loads. Subclasses say how slots are made and how a start goes.
template <class Slot>
class LobbyManagerBase : public virtual ILobbyManager<Slot>, public virtual IGameBuilder {
public:
    // ILobbyManager
    std::string GameCode() const override { return gameCode; }
    int FactionSlotCount() const override;
    std::vector<Slot*> FactionSlots() override;
    Slot* GetFactionSlot(int factionSlotID) override;
    int GetFactionSlotID(const Slot* slot) override;
    Slot* LocalFactionSlot() const override { return localFactionSlot; }
    Slot* GetHostFactionSlot() override;

    const std::vector<LobbyMapData>& Maps() const override { return maps; }
    const LobbyMapData* CurrentMap() const override { return GetMapAt(currentLobbyGameData.mapID); }
    const LobbyMapData* GetMap(int mapID) const override;

    const ColorSelector& FactionColorSelector() const override { return factionColorSelector; }
    DefeatConditionDropdownSelector& DefeatConditionSelector() override { return defeatConditionSelector; }
    TimeModifierDropdownSelector& TimeModifierSelector() override { return timeModifierSelector; }
    ResourceInputDropdownSelector& InitialResourcesSelector() override { return initialResourcesSelector; }

    const LobbyGameData& CurrentLobbyGameData() const override { return currentLobbyGameData; }
    bool IsLobbyGameDataMaster() const override { return true; }

    void AddFactionSlot(Slot& newSlot) override;
    void StartLobby() override;
    void LeaveLobby() override;
    bool InterruptStartLobby() override;

    // IGameBuilder
    bool IsMaster() const override { return true; }
    bool IsInputAdderReady() const override { return inputAdder != nullptr; }
    IInputAdder* InputAdder() const override { return inputAdder.get(); }
    void OnInputAdderReady(std::unique_ptr<IInputAdder> newInputAdder) override;
    const GameData& Data() const override;
    std::vector<FactionSlotData> FactionSlotDataSet() const override;
    bool ClearDefaultEntities() const override { return false; }
    bool CanFreezeTimeOnPause() const override { return true; }
    void OnGameBuilt(IGameManager& gameMgr) override;
    void OnGameLeave() override;

    /// The match while it runs; null before and after.
    [[nodiscard]] IGameManager* ActiveGameMgr() const { return activeGameMgr; }

protected:
    template <class Derived> static void DescribeBase(Engine::Class<Derived>& type);

    ILobbyService* FindService(const std::type_info& key) override;

    /// The base's removal; nothing when the slot may not go.
    void RemoveSlot(Slot& slot);
    void SetLobbyGameData(LobbyGameData lobbyGameData);
    /// Drops the slots whose objects are gone.
    void DropDestroyedSlots() const;
    /// Logs an error through the lobby's logger, or the framework's without one.
    void Refuse(std::string_view problem);

    virtual void OnInit() {}
    virtual void OnFactionSlotRemoved(Slot& /*slot*/) {}
    virtual void OnLobbyGameDataUpdated(const LobbyGameData& /*prevLobbyGameData*/) {}
    virtual void OnStartLobby() {}
    virtual void OnStartLobbyInterrupt() {}
    virtual void OnPreLobbyLeave() {}
    virtual void OnGameBuiltComplete(IGameManager& /*gameMgr*/) {}

    std::string gameCode = "2022.0.0";
    mutable std::vector<Ref<Slot>> factionSlots;
    Ref<Slot> localFactionSlot;
    std::vector<LobbyMapData> maps;
    ColorSelector factionColorSelector;
    DefeatConditionDropdownSelector defeatConditionSelector;
    TimeModifierDropdownSelector timeModifierSelector;
    ResourceInputDropdownSelector initialResourcesSelector;
    LobbyGameData currentLobbyGameData;

    Ref<ILobbyLoggingService> logger;
    Ref<ILobbyManagerUI> lobbyUIMgr;
    Ref<ILobbyPlayerMessageUIHandler> playerMessageUIHandler;

private:
    /// The lobby starts once everything in its scene is awake.
    void OnFirstFrame() override;
    [[nodiscard]] bool RegisterServices();
    [[nodiscard]] const LobbyMapData* GetMapAt(int mapID) const;
    void HandleFactionRoleUpdated(ILobbyFactionSlot& /*slot*/) {}

    std::unique_ptr<IInputAdder> inputAdder;
    Ref<IGameManager> activeGameMgr;
    ServiceRegistry<ILobbyService> services;
    mutable GameData gameData;
};

template <class Slot>
template <class Derived>
void LobbyManagerBase<Slot>::DescribeBase(Engine::Class<Derived>& type) {
    type.template Base<Engine::Component>();
    type.Field("gameCode", &LobbyManagerBase::gameCode);
    type.Field("maps", &LobbyManagerBase::maps);
    type.Field("factionColorSelector", &LobbyManagerBase::factionColorSelector);
    type.Field("defeatConditionSelector", &LobbyManagerBase::defeatConditionSelector);
    type.Field("timeModifierSelector", &LobbyManagerBase::timeModifierSelector);
    type.Field("initialResourcesSelector", &LobbyManagerBase::initialResourcesSelector);
    type.Action("StartLobby", &LobbyManagerBase::StartLobby);
    type.Action("LeaveLobby", &LobbyManagerBase::LeaveLobby);
    type.Action("InterruptStartLobby", &LobbyManagerBase::InterruptStartLobby);
}

} // namespace Warloom
