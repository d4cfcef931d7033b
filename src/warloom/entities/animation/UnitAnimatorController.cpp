/*
 * Turns the state of a unit into the boolean parameters of its animator and swaps the clips that
 * the animator plays. Changes of state go through SetState, which asks Accepts and then writes the
 * parameters. Damage starts a routine that leads through the two damage states back to idle.
 * Override controllers go through Install, and a reset can wait in a routine until SetState
 * reports idle. The current state is tracked even without an animator.
 */
#include "warloom/entities/animation/UnitAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/animation/UnitAnimator.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

using UnitAnimator::ParameterOf;

void UnitAnimatorController::Describe(Engine::Class<UnitAnimatorController>& type) {
    type.Base<Engine::Component>();
    type.Field("animator", &UnitAnimatorController::animator);
    type.Field("animatorOverrideController", &UnitAnimatorController::animatorOverrideController);
    type.Field("damageAnimationEnabled", &UnitAnimatorController::damageAnimationEnabled);
    type.Field("damageAnimationDuration", &UnitAnimatorController::damageAnimationDuration);
}

void UnitAnimatorController::OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) {
    unitMgr = gameMgr.GetService<IUnitManager>();
    unit = As<IUnit>(&entity);
    if (!animator) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            "[UnitAnimatorController] The 'Animator' field must be assigned!");
        return;
    }
    pace.Start(gameMgr, *animator);
    // Needs the unit manager fetched above, which supplies the default controller when this unit
    // has none of its own.
    ResetAnimatorState();
    if (entity.Health()) {
        entity.Health()->EntityHealthUpdated.Subscribe(this,
                                                       &UnitAnimatorController::HandleUnitHealthUpdated);
    }
}

void UnitAnimatorController::Disable() {
    // Accepts lets nothing follow the dead state, so a damage routine that is still running can't
    // bring the unit back to idle.
    SetState(AnimatorState::dead);
    pace.Stop();
    if (unit && unit->Health()) {
        unit->Health()->EntityHealthUpdated.Unsubscribe(this,
                                                        &UnitAnimatorController::HandleUnitHealthUpdated);
    }
}

bool UnitAnimatorController::IsInMvtState() const {
    // The tracked state counts at once, even before the state machine has followed. The parameter
    // is asked only on an active object.
    return currState == AnimatorState::moving || (animator && animator->Object().IsActive() &&
                                                  animator->GetBool(ParameterOf(AnimatorState::movingState)));
}

// A flinch runs from startTakeDamage to inTakeDamage to idle, and only death may cut it short. A
// request for moving during either step is dropped and not kept for later.
bool UnitAnimatorController::Accepts(AnimatorState newState) const {
    switch (currState) {
    case AnimatorState::dead: return false;
    case AnimatorState::startTakeDamage:
        return newState == AnimatorState::dead || newState == AnimatorState::inTakeDamage;
    case AnimatorState::inTakeDamage:
        return newState == AnimatorState::dead || newState == AnimatorState::idle;
    default: return true;
    }
}

void UnitAnimatorController::SetState(AnimatorState newState) {
    if (!lockState && Accepts(newState)) {
        // The exchange yields the old state, so the waiting routine is nudged only on a real
        // change to idle and not when idle is set again.
        if (std::exchange(currState, newState) != newState && newState == AnimatorState::idle) {
            overrideResetRoutine.Nudge(); // It waits for this.
        }
        if (animator) {
            WriteParameters();
        }
    }
}

void UnitAnimatorController::WriteParameters() {
    // The bits belong to one controller, so they are looked up again only when the animator has
    // another one. Without a controller they are 0 and write nothing.
    if (const Engine::AnimatorController* controller = animator->Controller(); controller != bitsController) {
        bitsController = controller;
        for (std::size_t i = 0; i < stateBits.size(); ++i) {
            stateBits[i] = controller ? controller->ParameterBit(ParameterOf(UnitAnimator::States[i])) : 0;
        }
    }
    // Each state's parameter is a bit of its own, or none that the controller has.
    Engine::AnimatorController::Values values;
    for (std::size_t i = 0; i < stateBits.size(); ++i) {
        const AnimatorState state = UnitAnimator::States[i];
        const bool isAboutWalking = state == AnimatorState::moving || state == AnimatorState::movingState;
        // A flinch leaves the legs as they are.
        if (!isAboutWalking || currState != AnimatorState::startTakeDamage) {
            values.mask |= stateBits[i];
            // The mask says which parameters are written, the bits which of them become true. For
            // moving, both walking parameters are true and the rest false. For startTakeDamage,
            // the walking ones are left out of the mask and keep their values. For inTakeDamage,
            // no state in the list matches, so all that are written become false.
            values.bits |= currState == (isAboutWalking ? AnimatorState::moving : state) ? stateBits[i] : 0;
        }
    }
    animator->SetBools(values);
}

void UnitAnimatorController::HandleUnitHealthUpdated(IEntity& /*entity*/, const HealthUpdateArgs& args) {
    // A negative value is a loss of health; healing does not make the unit flinch.
    if (args.value < 0 && damageAnimationEnabled) {
        SetState(AnimatorState::startTakeDamage);
        StartRoutine(DisableTakeDamageAnimation());
    }
}

Routine UnitAnimatorController::DisableTakeDamageAnimation() {
    // Waits until the state machine itself reports the damage state, so that the duration counts
    // from there. A destroyed animator also ends the wait, which would otherwise never finish.
    co_await Engine::Until(
        [this] { return !animator || animator->GetBool(ParameterOf(AnimatorState::inTakeDamage)); });
    SetState(AnimatorState::inTakeDamage);
    co_await Engine::Seconds(damageAnimationDuration);
    SetState(AnimatorState::idle);
}

void UnitAnimatorController::SetOverrideController(Engine::AnimatorOverrideController* controller) {
    // Null is ignored here, so only a reset can take the clips off.
    if (controller) {
        Install(controller);
    }
}

void UnitAnimatorController::Install(Engine::AnimatorOverrideController* controller) {
    if (animator && currState != AnimatorState::dead) {
        // A reset still waiting for idle would later replace the controller installed now. The
        // waiting routine also ends up here itself, so the reset must stay its last step.
        overrideResetRoutine.Stop();
        animator->SetOverrideController(controller);
    }
}

void UnitAnimatorController::ResetOverrideController() {
    Engine::AnimatorOverrideController* own = animatorOverrideController.Fetch();
    // With neither, null takes the task's clips off all the same.
    Install(own || !unitMgr ? own : unitMgr->DefaultAnimController());
}

void UnitAnimatorController::ResetAnimatorOverrideControllerOnIdle() {
    // Ends an earlier wait first, so that at most one reset is pending.
    overrideResetRoutine.Stop();
    overrideResetRoutine = StartRoutine(ResetOverrideControllerWhenIdle());
}

Routine UnitAnimatorController::ResetOverrideControllerWhenIdle() {
    // A unit's attack may end as it walks on, and it may walk for long: SetState says when it comes to rest.
    co_await Engine::UntilNudged([this] { return currState == AnimatorState::idle; });
    ResetOverrideController();
}

void UnitAnimatorController::ResetAnimatorState() {
    // The controller is changed first, so that the idle parameters are written with the bits of
    // the one now in place. SetState may still refuse idle, as it does for a dead unit.
    ResetOverrideController();
    SetState(AnimatorState::idle);
}

} // namespace Warloom
