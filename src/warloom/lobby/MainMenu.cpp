/*
 * Applies the menu's settings once on waking and passes its two actions on: LoadScene to the scene
 * loader, LeaveGame to the application.
 */
#include "warloom/lobby/MainMenu.h"

#include "engine/app/App.h"

namespace Warloom {

void MainMenu::Describe(Engine::Class<MainMenu>& type) {
    type.Base<Engine::Component>();
    type.Field("enableMultiplayer", &MainMenu::enableMultiplayer);
    type.Field("multiplayerButton", &MainMenu::multiplayerButton);
    type.Field("webGLMultiplayerMsg", &MainMenu::webGLMultiplayerMsg);
    type.Field("exitButton", &MainMenu::exitButton);
    type.Field("sceneLoader", &MainMenu::sceneLoader);
    type.Field("targetFrameRate", &MainMenu::targetFrameRate);
    type.Action("LoadScene", &MainMenu::LoadScene);
    type.Action("LeaveGame", &MainMenu::LeaveGame);
}

void MainMenu::OnWake() {
    // Each of the three objects is optional and skipped when unset. The button and the message
    // take opposite values of one flag, so with both assigned exactly one of them is switched on.
    if (multiplayerButton) {
        multiplayerButton->SetActive(enableMultiplayer);
    }
    if (webGLMultiplayerMsg) {
        webGLMultiplayerMsg->SetActive(!enableMultiplayer);
    }
    if (exitButton) {
        exitButton->SetActive(true);
    }
    Engine::App::Current().SetTargetFrameRate(targetFrameRate);
}

void MainMenu::LoadScene(std::string sceneName) {
    sceneLoader.LoadScene(std::move(sceneName), this);
}

void MainMenu::LeaveGame() {
    Engine::App::Current().Quit();
}

} // namespace Warloom
