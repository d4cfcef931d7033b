#pragma once

#include "warloom/entities/animation/AnimatorOverrideControllerFetcher.h"
#include "warloom/entities/animation/AnimatorPace.h"
#include "warloom/entities/animation/UnitAnimator.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IEntityInitializable.h"

namespace Engine {
class AnimatorController;
}

namespace Warloom {

struct HealthUpdateArgs;

/// Drives a unit's animator from what the unit is doing. Without an animator it still keeps the state, on
/// which movement depends.
class UnitAnimatorController final : public virtual IAnimatorController,
                                     public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<UnitAnimatorController>& type);

    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override;

    IUnit* GetUnit() const override { return unit; }
    Engine::Animator* GetAnimator() const override { return animator; }
    AnimatorState CurrState() const override { return currState; }
    void SetState(AnimatorState newState) override;
    bool LockState() const override { return lockState; }
    void SetLockState(bool locked) override { lockState = locked; }
    bool IsInMvtState() const override;
    [[nodiscard]] bool IsDamageAnimationEnabled() const { return damageAnimationEnabled; }
    [[nodiscard]] bool IsStartingOrInTakeDamageState() const {
        return currState == AnimatorState::startTakeDamage || currState == AnimatorState::inTakeDamage;
    }

    void SetOverrideController(Engine::AnimatorOverrideController* controller) override;
    void ResetOverrideController() override;
    void ResetAnimatorOverrideControllerOnIdle() override;
    /// Back to its own clips, and to idle.
    void ResetAnimatorState();

private:
    void OnDestroy() override { pace.Stop(); }

    [[nodiscard]] bool Accepts(AnimatorState newState) const;
    void WriteParameters();
    void Install(Engine::AnimatorOverrideController* controller);
    void HandleUnitHealthUpdated(IEntity& entity, const HealthUpdateArgs& args);
    Routine DisableTakeDamageAnimation();
    Routine ResetOverrideControllerWhenIdle();

    /// The bit of each of the states' parameters, in their order, for the controller that they were read of:
    /// a unit's state changes at every walk, stop and hit, and names cost more to find than bits.
    const Engine::AnimatorController* bitsController = nullptr;
    std::array<std::uint64_t, UnitAnimator::States.size()> stateBits{};
    AnimatorState currState = AnimatorState::invalid;
    bool lockState = false;
    Ref<Engine::Animator> animator;
    AnimatorOverrideControllerFetcher animatorOverrideController;
    bool damageAnimationEnabled = false;  ///< Needs a state that sets "InTakeDamage".
    float damageAnimationDuration = 0.2F; ///< Seconds.

    Ref<IUnit> unit;
    AnimatorPace pace;
    RoutineHandle overrideResetRoutine;
    IUnitManager* unitMgr = nullptr;
};

} // namespace Warloom
