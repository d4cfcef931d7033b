#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Warloom {

class ControlType;
class IGameControlsManager;

/// Shows the win, lose, pause and freeze menus by the state of the match, pauses by a key or a button, and
/// leaves the match. Its owner must not sit under one of its menus, which it switches off.
class GameMenuUIHandler final : public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<GameMenuUIHandler>& type);

    void Init(IGameManager& manager) override;

    /// Only between running and paused.
    void TogglePauseMenu();
    /// Asks first when there is a confirmation panel.
    void OnMainMenuButtonClick();
    void ConfirmMainMenu();
    void CancelMainMenu();
    void UpdateMenu();

private:
    void OnFrame() override;
    void HandleGameStateUpdatedGlobal() { UpdateMenu(); }

    Ref<SceneObject> winMenu;
    Ref<SceneObject> loseMenu;
    Ref<SceneObject> freezeMenu;
    Ref<SceneObject> pauseMenu;
    Ref<ControlType> pauseKey;
    Ref<Engine::Button> mainMenuButton;
    Ref<SceneObject> mainMenuConfirmPanel;

    IGameManager* gameMgr = nullptr;
    IGameControlsManager* controls = nullptr;
};

} // namespace Warloom
