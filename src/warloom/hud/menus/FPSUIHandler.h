#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Warloom {

/// Writes the frame rate every `fpsCounterPeriod` seconds of match time, so not while the match stands still.
class FPSUIHandler final : public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<FPSUIHandler>& type);

    void Init(IGameManager& manager) override;

private:
    void OnFrame() override;

    int currFPS = 0;
    bool isActive = false;
    float fpsCounterPeriod = 0.1F; ///< Seconds.
    TimeModifiedTimer fpsCounterTimer;
    Ref<Engine::Text> fpsCounterText;
};

} // namespace Warloom
