/*
 * Drives a component through repeated timed steps on its target. OnFrame calls the subclass's
 * hooks and, while there is a target, UpdateWithTarget, which stops, starts, steps or pauses the
 * work. The flag inProgress ties these together: EnableProgress raises it, and DisableProgress
 * lowers it both for a pause and as part of OnStop. Frames that could change nothing are put to
 * rest, so whatever makes them matter again must wake the pass. Apart from this, an action can
 * store a length for the first step of the next progress.
 */
#include "warloom/entities/components/TargetProgressComponentBase.h"

#include "engine/animation/Animator.h"
#include "warloom/entities/contracts/EffectObjectSpawnInput.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"

namespace Warloom {

namespace {

// LaunchActionLocal takes this number before the base class sees it, so no other action of the
// component may use it.
constexpr std::uint8_t SetNextProgressDataAction = 254;

} // namespace

void TargetProgressComponentBase::Describe(Engine::Class<TargetProgressComponentBase>& type) {
    using Self = TargetProgressComponentBase;
    type.Base<TargetComponentBase>();
    type.Field("progressEnabledAudio", &Self::progressEnabledAudio);
    type.Field("progressOverrideController", &Self::progressOverrideController);
    type.Field("progressDuration", &Self::progressDuration);
    type.Field("progressMaxDistance", &Self::progressMaxDistance);
    type.Field("inProgressObject", &Self::inProgressObject);
    type.Field("sourceEffect", &Self::sourceEffect);
    type.Field("targetEffect", &Self::targetEffect);
}

void TargetProgressComponentBase::OnTargetInit() {
    progressTimer.Reload(progressDuration);
    OnProgressInit();
}

void TargetProgressComponentBase::OnDestroy() {
    // The effect on the source goes with its parent; the one on the target would stay for good.
    if (currTargetEffect) {
        currTargetEffect->Deactivate(false);
    }
}

void TargetProgressComponentBase::OnEntityVitalsUpdated(const EntityVitals& vitals) {
    // Wakes on any change, even if the entity stays dead; OnFrame then puts the pass back to rest.
    WakeInPass(Engine::FramePass::frame);
    TargetComponentBase::OnEntityVitalsUpdated(vitals);
}

void TargetProgressComponentBase::OnFrame() {
    // Returns without resting, so that the component carries on by itself once it is initialized
    // and active.
    if (!IsInitialized() || !IsActive()) {
        return;
    }
    if (!IsEntityAlive()) {
        // A unit that has died lies on the field a while; only a change of its vitals could let it act again.
        RestInPass(Engine::FramePass::frame, false);
        return;
    }
    // Runs before the test for a target, so a target set in here is worked on in the same frame.
    OnUpdate();
    if (HasTarget()) {
        UpdateWithTarget();
        return;
    }
    if (CanStopOnNoTarget()) {
        Stop();
    }
    OnNoTargetUpdate();
    // Asked afresh, because OnNoTargetUpdate may have found a target. Resting with one would leave
    // it without updates.
    if (!HasTarget() && !CanStopOnNoTarget() && IdlesWithoutTarget()) {
        RestInPass(Engine::FramePass::frame, false);
    }
}

void TargetProgressComponentBase::UpdateWithTarget() {
    if ((target.instance && !target.instance->IsInteractable()) || MustStopProgress()) {
        Stop();
        return;
    }
    // Each test may give an order of its own, and so cost the component its target.
    if (!inProgress && HasTarget() && CanEnableProgress() && HasTarget()) {
        EnableProgress();
    }
    // While CanProgress says no, the timer keeps its value and MustDisableProgress is not asked
    // either.
    if (inProgress && CanProgress()) {
        if (progressTimer.ModifiedDecrease()) {
            OnProgress();
            // Reloaded after OnProgress, so a duration changed in there already counts for the
            // next step. With a duration of 2 and a first step of 0.5, the first step takes 0.5
            // seconds on the timer and each later one 2.
            progressTimer.Reload(progressDuration);
        }
        // OnProgress may have stopped the component, hence the second look at inProgress.
        if (inProgress && MustDisableProgress()) {
            DisableProgress();
        }
    }
    if (HasTarget()) {
        OnTargetUpdate();
    }
}

float TargetProgressComponentBase::TakeFirstStepLength() {
    // Taken out whether it applies or not. A length of 0.4 meant for one target is lost if the
    // progress starts on another, and both then get progressDuration.
    const std::optional<FirstStep> step = std::exchange(nextFirstStep, std::nullopt);
    // WasSet tells a length meant for whatever target comes from one whose target has since
    // vanished; a plain null test would confuse the two.
    const bool applies = step && (!step->forTarget.WasSet() || step->forTarget == target.instance);
    return applies ? step->seconds : progressDuration;
}

void TargetProgressComponentBase::EnableProgress() {
    IEntity& entity = *GetEntity();
    audioMgr->PlaySFX(entity.AudioSourceComponent(), progressEnabledAudio);
    progressTimer.Reload(TakeFirstStepLength());
    // Raised before the halt below, so that a stop which reaches this component during the halt
    // can lower it again, take down the effects and be noticed afterwards.
    inProgress = true;
    OnInProgressEnabledEffects();

    // Locked, so that the halt does not show the unit idle for a moment.
    IAnimatorController* animator = entity.AnimatorController();
    if (animator) {
        animator->SetLockState(true);
    }
    if (entity.CanMove() && StopMovementOnProgressEnabled()) {
        entity.MovementComponent()->Stop();
    }
    if (animator) {
        animator->SetLockState(false);
    }
    if (!inProgress) {
        return; // The end of a plain move stops the unit's other work.
    }
    if (animator) {
        animator->SetOverrideController(progressOverrideController.Fetch());
        animator->SetState(AnimatorState::inProgress);
    }
    ProgressStart.Raise(*this);
    OnInProgressEnabled();
}

// Does not ask whether there was progress: OnStop and OnTargetPreLocked call it either way, so
// listeners may get ProgressStop without a ProgressStart before it. The flag goes down first, so
// they find InProgress false.
void TargetProgressComponentBase::DisableProgress() {
    inProgress = false;
    OnInProgressDisabledEffects();
    ProgressStop.Raise(*this);
    OnProgressDisabled();
}

void TargetProgressComponentBase::OnTargetPreLocked(bool /*playerCommand*/,
                                                    const TargetData<IEntity>& /*newTarget*/,
                                                    bool /*sameTarget*/) {
    // Being given the same target again also ends the progress. The time spent on the unfinished
    // step is lost, as EnableProgress reloads the timer.
    DisableProgress();
}

void TargetProgressComponentBase::OnStop() {
    // Must be saved before DisableProgress clears the flag.
    wasInProgress = inProgress;
    DisableProgress();
    const IMovementComponent* movement = GetEntity()->MovementComponent();
    // An entity that still has somewhere to go keeps its animation; one without a movement
    // component counts as standing.
    if (IAnimatorController* animator = GetEntity()->AnimatorController();
        animator && !(movement && movement->HasTarget())) {
        animator->ResetAnimatorOverrideControllerOnIdle();
        animator->SetState(AnimatorState::idle);
    }
    OnProgressStop();
}

void TargetProgressComponentBase::OnInProgressEnabledEffects() {
    if (inProgressObject) {
        inProgressObject->SetActive(true);
    }
    ToggleSourceTargetEffect(true);
}

void TargetProgressComponentBase::OnInProgressDisabledEffects() {
    if (inProgressObject) {
        inProgressObject->SetActive(false);
    }
    ToggleSourceTargetEffect(false);
}

void TargetProgressComponentBase::ToggleSourceTargetEffect(bool enable) {
    if (enable) {
        ShowEffect(currSourceEffect, sourceEffect, GetEntity()->Object());
        if (target.instance) {
            ShowEffect(currTargetEffect, targetEffect, target.instance->Object());
        }
        return;
    }
    for (Ref<IEffectObject>* shown : {&currSourceEffect, &currTargetEffect}) {
        // The reference is cleared along with the effect, so the next ShowEffect spawns a new one
        // instead of reusing one already given up.
        if (IEffectObject* effect = std::exchange(*shown, nullptr)) {
            effect->Deactivate();
        }
    }
}

void TargetProgressComponentBase::ShowEffect(Ref<IEffectObject>& shown, IEffectObject* effectTemplate,
                                             SceneObject& parent) {
    if (!effectTemplate) {
        return;
    }
    EffectObjectSpawnInput input{{&parent, false, parent.Position(), effectTemplate->Object().Rotation()}};
    // Steps may go on for any length of time, so the effect stays until ToggleSourceTargetEffect
    // deactivates it.
    input.enableLifeTime = false;
    // An effect that is still shown is placed anew. Spawning a second would overwrite the only
    // reference to the first, and nothing here could deactivate that one.
    if (shown) {
        shown->OnSpawn(input);
    } else {
        shown = effectObjPool->Spawn(effectTemplate, input);
    }
}

Vector3 TargetProgressComponentBase::GetProgressCenter() {
    return GetEntity()->Object().Position();
}

bool TargetProgressComponentBase::IsSlotReached(Vector3 sourcePosition, Vector3 slot) const {
    const IMovementComponent* movement = GetEntity()->MovementComponent();
    // With a reach of 1, a unit that has stopped 0.8 from the slot has reached it, while one still
    // moving must satisfy the movement manager's own test.
    return mvtMgr->IsPositionReached(sourcePosition, slot) ||
           (movement && !movement->HasTarget() &&
            Engine::Length(sourcePosition - slot) <= progressMaxDistance);
}

bool TargetProgressComponentBase::IsTargetInRange(Vector3 sourcePosition,
                                                  const TargetData<IEntity>& testTarget) {
    const IEntity* instance = testTarget.instance;
    // With a reach of 1 and a target of radius 2, a source 3 away from its centre is in range and
    // one 3.1 away is not. The source's own radius does not count.
    if (!instance || Engine::Distance(sourcePosition, instance->Object().Position()) >
                         progressMaxDistance + instance->Radius()) {
        return false;
    }
    const IEntity& entity = *GetEntity();
    const IMovementComponent* movement = entity.MovementComponent();
    // Anything but a unit, and a unit that has no movement component, passes on distance alone.
    return entity.Type() != EntityType::unit || !movement ||
           gridSearch->IsPositionReserved(sourcePosition, entity.Radius(), movement->AreasMask(), false,
                                          movement->TargetPositionMarker()) == ErrorMessage::none;
}

ErrorMessage TargetProgressComponentBase::SetNextProgressData(EntityTargetComponentProgressData nextData,
                                                              IEntity* forTarget, bool playerCommand) {
    // The seconds travel in the x of the target position, so 0.5 is sent as (0.5, 0, 0), and
    // LaunchActionLocal reads them back from there.
    return LaunchAction(
        SetNextProgressDataAction,
        {.target = {Vector3(nextData.progressTime, 0, 0), forTarget}, .playerCommand = playerCommand});
}

ErrorMessage TargetProgressComponentBase::SetNextProgressDataLocal(EntityTargetComponentProgressData nextData,
                                                                   IEntity* forTarget,
                                                                   bool /*playerCommand*/) {
    // Replaces a length not yet used, and leaves a step that is already running as it is.
    nextFirstStep = FirstStep{nextData.progressTime, forTarget};
    return ErrorMessage::none;
}

ErrorMessage TargetProgressComponentBase::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    if (actionID == SetNextProgressDataAction) {
        return SetNextProgressDataLocal({input.target.position.x}, input.target.instance,
                                        input.playerCommand);
    }
    return TargetComponentBase::LaunchActionLocal(actionID, std::move(input));
}

} // namespace Warloom
