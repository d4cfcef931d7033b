/*
 * Requests a scene change, either directly or from a routine that the source hosts.
 */
#include "warloom/match/scenes/SceneLoader.h"

#include "engine/app/App.h"

namespace Warloom {

void SceneLoader::Describe(Engine::Class<SceneLoader>& type) {
    type.Field("loadAsync", &SceneLoader::loadAsync);
    type.Field("onSceneLoadStart", &SceneLoader::onSceneLoadStart);
}

void SceneLoader::LoadScene(std::string sceneName, Engine::Component* source) {
    if (!Exists(source)) {
        return;
    }
    if (loadAsync) {
        // Listeners run before the routine is started, thus before it requests the scene.
        onSceneLoadStart.Invoke();
        source->StartRoutine(LoadSceneAsync(std::move(sceneName)));
    } else {
        Engine::App::Current().RequestScene(std::move(sceneName));
    }
}

Routine SceneLoader::LoadSceneAsync(std::string sceneName) {
    Engine::App::Current().RequestScene(std::move(sceneName));
    // Keeps the routine alive until the application no longer has a scene request pending.
    co_await Engine::While([] { return Engine::App::Current().IsSceneRequested(); });
}

} // namespace Warloom
