/*
 * Keeps the menus in step with the state of the match. The pause key or a button asks the game
 * manager for a new state, and the menus are switched when the bus reports the change, not where
 * it is requested. Leaving the match can go through a confirmation panel, which takes the place of
 * the main menu button while it is open.
 */
#include "warloom/hud/menus/GameMenuUIHandler.h"

#include "engine/ui/Button.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {
namespace {

// Accepts null, so a menu, panel or button that is not assigned is skipped.
void SetActiveIfAny(SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void GameMenuUIHandler::Describe(Engine::Class<GameMenuUIHandler>& type) {
    using Self = GameMenuUIHandler;
    type.Base<Engine::Component>();
    type.Field("winMenu", &Self::winMenu).Required();
    type.Field("loseMenu", &Self::loseMenu).Required();
    type.Field("freezeMenu", &Self::freezeMenu).Required();
    type.Field("pauseMenu", &Self::pauseMenu).Required();
    type.Field("pauseKey", &Self::pauseKey);
    type.Field("mainMenuButton", &Self::mainMenuButton);
    type.Field("mainMenuConfirmPanel", &Self::mainMenuConfirmPanel);
    type.Action("TogglePauseMenu", &Self::TogglePauseMenu);
    type.Action("OnMainMenuButtonClick", &Self::OnMainMenuButtonClick);
    type.Action("ConfirmMainMenu", &Self::ConfirmMainMenu);
    type.Action("CancelMainMenu", &Self::CancelMainMenu);
}

void GameMenuUIHandler::Init(IGameManager& manager) {
    gameMgr = &manager;
    controls = manager.GetService<IGameControlsManager>();
    manager.GetService<IGlobalEventPublisher>()->GameStateUpdatedGlobal.Subscribe(
        this, &GameMenuUIHandler::HandleGameStateUpdatedGlobal);
}

// At most one of these comparisons holds, so showing one menu switches the others off. While the
// match is running none holds, and all four are off.
void GameMenuUIHandler::UpdateMenu() {
    const GameStateType state = gameMgr->State();
    SetActiveIfAny(winMenu, state == GameStateType::won);
    SetActiveIfAny(loseMenu, state == GameStateType::lost);
    SetActiveIfAny(pauseMenu, state == GameStateType::pause);
    SetActiveIfAny(freezeMenu, state == GameStateType::frozen);
}

void GameMenuUIHandler::OnFrame() {
    // Until Init has run there are no controls to ask, and the key is ignored.
    if (controls && controls->GetDown(pauseKey)) {
        TogglePauseMenu();
    }
}

void GameMenuUIHandler::TogglePauseMenu() {
    if (!gameMgr) {
        return;
    }
    if (gameMgr->State() == GameStateType::running) {
        // Resuming by the key does not close an open confirmation, so each new pause first puts
        // the menu back to its button.
        SetActiveIfAny(mainMenuConfirmPanel, false);
        SetActiveIfAny(mainMenuButton ? &mainMenuButton->Object() : nullptr, true);
        gameMgr->SetState(GameStateType::pause);
    } else if (gameMgr->State() == GameStateType::pause) {
        gameMgr->SetState(GameStateType::running);
    }
}

void GameMenuUIHandler::OnMainMenuButtonClick() {
    // With no panel to ask in, the click itself leaves the match.
    if (!mainMenuConfirmPanel) {
        ConfirmMainMenu();
        return;
    }
    SetActiveIfAny(mainMenuButton ? &mainMenuButton->Object() : nullptr, false);
    mainMenuConfirmPanel->SetActive(true);
}

void GameMenuUIHandler::ConfirmMainMenu() {
    if (gameMgr) {
        gameMgr->LeaveGame();
    }
}

void GameMenuUIHandler::CancelMainMenu() {
    SetActiveIfAny(mainMenuConfirmPanel, false);
    SetActiveIfAny(mainMenuButton ? &mainMenuButton->Object() : nullptr, true);
}

} // namespace Warloom
