#pragma once

#include "warloom/match/time/TimeModifiedFloat.h"

namespace Engine {
class Animator;
}

namespace Warloom {

/// Keeps an animator at its own speed times the speed of the match.
class AnimatorPace final : public Engine::Tracked {
public:
    void Start(IGameManager& gameMgr, Engine::Animator& newAnimator);
    /// The animator keeps the speed that it has.
    void Stop();

private:
    void Apply() const;

    Ref<Engine::Animator> animator;
    TimeModifiedFloat animatorSpeed;
    Ref<ITimeModifier> timeModifier;
};

} // namespace Warloom
