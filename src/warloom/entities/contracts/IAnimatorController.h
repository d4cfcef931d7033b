#pragma once

#include "warloom/Forward.h"

namespace Engine {
class Animator;
class AnimatorOverrideController;
} // namespace Engine

namespace Warloom {

enum class AnimatorState {
    invalid = -1,
    idle = 0,
    startTakeDamage = 1,
    inTakeDamage = 2,
    dead = 3,
    moving = 4,
    movingState = 5,
    inProgress = 6,
};

/// Turns what a unit is doing into the parameters of its animator.
class IAnimatorController : public virtual Engine::Component {
public:
    [[nodiscard]] virtual IUnit* GetUnit() const = 0;
    [[nodiscard]] virtual Engine::Animator* GetAnimator() const = 0;

    [[nodiscard]] virtual AnimatorState CurrState() const = 0;
    /// Ignored while locked, after death, and where it would cut the take-damage sequence short.
    virtual void SetState(AnimatorState newState) = 0;
    [[nodiscard]] virtual bool LockState() const = 0;
    virtual void SetLockState(bool locked) = 0;
    [[nodiscard]] virtual bool IsInMvtState() const = 0;

    /// Swaps in the clips of a task. Null changes nothing.
    virtual void SetOverrideController(Engine::AnimatorOverrideController* controller) = 0;
    /// Goes back to the unit's own clips.
    virtual void ResetOverrideController() = 0;
    virtual void ResetAnimatorOverrideControllerOnIdle() = 0;
};

} // namespace Warloom
