/*
 * Takes an animator's speed as its base, then writes the scaled speed at the start and on each
 * change of the time modifier, until Stop unsubscribes.
 */
#include "warloom/entities/animation/AnimatorPace.h"

#include "engine/animation/Animator.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void AnimatorPace::Start(IGameManager& gameMgr, Engine::Animator& newAnimator) {
    animator = &newAnimator;
    // Read before Apply writes, since afterwards the animator holds the scaled speed: 1 at match
    // speed 2 would read as 2.
    animatorSpeed = newAnimator.Speed();
    timeModifier = gameMgr.GetService<ITimeModifier>();
    timeModifier->ModifierUpdated.Subscribe(this, &AnimatorPace::Apply);
    Apply();
}

void AnimatorPace::Stop() {
    if (timeModifier) {
        timeModifier->ModifierUpdated.Unsubscribe(this, &AnimatorPace::Apply);
    }
}

void AnimatorPace::Apply() const {
    if (animator) {
        animator->SetSpeed(animatorSpeed.Value());
    }
}

} // namespace Warloom
