#pragma once

#include "warloom/lobby/LobbyManagerBase.h"
#include "warloom/match/scenes/SceneLoader.h"

namespace Warloom {

/// The lobby of a match against computer opponents on this machine. The first slot is the player's, the
/// others are opponents; a start waits `startDelayTime`, during which removing a slot or leaving calls it
/// off.
class LocalLobbyManager final : public LobbyManagerBase<ILocalLobbyFactionSlot>,
                                public virtual ILocalLobbyManager {
public:
    static void Describe(Engine::Class<LocalLobbyManager>& type);

    bool IsStartingLobby() const override;
    bool CanRemoveFactionSlot(const ILocalLobbyFactionSlot* slot) override;

    /// Makes a row of the template and adds it, up to the map's maximum: for the add button.
    void AddFactionSlot();
    using LobbyManagerBase::AddFactionSlot;
    void RemoveFactionSlot(ILocalLobbyFactionSlot& slot) override { RemoveSlot(slot); }
    void UpdateLobbyGameData(LobbyGameData lobbyGameData) override {
        SetLobbyGameData(std::move(lobbyGameData));
    }

private:
    void OnInit() override;
    void OnFactionSlotRemoved(ILocalLobbyFactionSlot& slot) override;
    void OnLobbyGameDataUpdated(const LobbyGameData& prevLobbyGameData) override;
    void OnStartLobby() override;
    void OnStartLobbyInterrupt() override;
    void OnPreLobbyLeave() override;
    void OnGameBuiltComplete(IGameManager& gameMgr) override;

    Routine StartAfterDelay();
    void SetSlotsInteractable(bool interactable);
    void ShowMessage(std::string text) const;

    std::string prevScene = "main_menu";
    Ref<SceneObject> lobbyFactionTemplate;
    float startDelayTime = 2; ///< Seconds.
    RoutineHandle startRoutine;
    CallbackList<> startLobbyEvent;
    SceneLoader sceneLoader;
    int rowsMade = 0;
};

} // namespace Warloom
