#pragma once

#include "warloom/lobby/contracts/ILobbyService.h"

namespace Engine {
class Button;
class Dropdown;
class Text;
} // namespace Engine

namespace Warloom {

class ILobbyFactionSlot;
class ILocalLobbyManager;
struct LobbyGameData;

/// The lobby's window: the map menu and its texts, the list of slot rows, and the add and start buttons. It
/// sends the window's choices to the lobby whenever the map or a selector changes.
class LobbyUIManagerBase : public virtual ILobbyManagerUI {
public:
    static void Describe(Engine::Class<LobbyUIManagerBase>& type);

    void Init(ILobbyManagerBase& manager) override;
    void SetInteractable(bool interactable) override;
    void Toggle(bool show) override;

    /// The choices that the window shows; it carries no slot order.
    [[nodiscard]] LobbyGameData UIToLobbyGameData() const;

protected:
    virtual void OnInit() {}

    Ref<ILobbyManagerBase> lobbyMgr;

private:
    void OnDestroy() override;
    void Refresh();
    void HandleFactionSlotAdded(ILobbyFactionSlot& slot);
    void HandleLobbyGameDataUpdated() { Refresh(); }

    Ref<SceneObject> canvas;
    Ref<SceneObject> lobbyFactionSlotParent;
    Ref<Engine::Dropdown> mapDropdown;
    Ref<Engine::Text> mapDescriptionUIText;
    Ref<Engine::Text> mapFactionAmountUIText;
    Ref<Engine::Button> addNPCFactionButton;
    Ref<Engine::Button> startGameButton;
    Ref<ILoggingService> logger;
};

/// The window of the lobby of a match on this machine.
class LocalLobbyUIManager final : public LobbyUIManagerBase {
public:
    void OnLobbyGameDataUIUpdated() override;

private:
    void OnInit() override;

    Ref<ILocalLobbyManager> localLobbyMgr;
};

} // namespace Warloom
