#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/utilities/RaycastHitter.h"

namespace Engine {
class AudioListener;
} // namespace Engine

namespace Warloom {

/// Keeps the listener on the ground at the centre of the screen, so that what is in view is what is heard.
class AudioListenerHandler final : public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<AudioListenerHandler>& type);

    void Init(IGameManager& gameMgr) override;

private:
    void OnDestroy() override;

    void HandleCameraTransformUpdated(IMainCameraController& camera);

    Ref<Engine::AudioListener> audioListener;
    Ref<IMainCameraController> mainCamera;

    RaycastHitter hitter;
};

} // namespace Warloom
