#pragma once

#include "warloom/match/scenes/SceneLoader.h"

namespace Warloom {

/// The menu of a scene that leads to the lobby. Its buttons call LoadScene and LeaveGame.
class MainMenu final : public Engine::Component {
public:
    static void Describe(Engine::Class<MainMenu>& type);

    void LoadScene(std::string sceneName);
    /// Quits the application.
    void LeaveGame();

private:
    void OnWake() override;

    bool enableMultiplayer = true;
    Ref<SceneObject> multiplayerButton;
    Ref<SceneObject> webGLMultiplayerMsg; ///< Shown in place of the multiplayer button when that is off.
    Ref<SceneObject> exitButton;
    SceneLoader sceneLoader;
    int targetFrameRate = 60;
};

} // namespace Warloom
