#pragma once

#include "game/app/util/InstanceCreator.h"

namespace Game {

class IPauseController {
public:
    virtual ~IPauseController() = default;

    Engine::Event<bool> Paused;
};

/// Tells objects that are not components when the app pauses and resumes.
class PauseController final : public Engine::Component, public IPauseController {
public:
    [[nodiscard]] static PauseController& Instance() { return InstanceCreator::Shared<PauseController>(); }

private:
    void OnAppPause(bool paused) override { Paused.Raise(paused); }
};

} // namespace Game
