#pragma once

#include "warloom/hud/messages/TextMessage.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

/// Counts the peace time down in a message, and switches itself off for good once it is over.
class PeaceTimeUIHandler final : public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<PeaceTimeUIHandler>& type);

    void Init(IGameManager& manager) override;

private:
    void OnFrame() override;
    void OnDestroy() override { message.Hide(); }

    TextMessage message;
    IGameManager* gameMgr = nullptr;
};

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
