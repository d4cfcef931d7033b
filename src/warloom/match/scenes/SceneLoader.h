#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// A configured way of changing the scene.
class SceneLoader {
public:
    static void Describe(Engine::Class<SceneLoader>& type);

    /// Does nothing without a `source`, which hosts the wait of a load in the background.
    void LoadScene(std::string sceneName, Engine::Component* source);
    static Routine LoadSceneAsync(std::string sceneName);

private:
    bool loadAsync = true;
    CallbackList<> onSceneLoadStart; ///< For a loading screen: not called without `loadAsync`.
};

} // namespace Warloom
