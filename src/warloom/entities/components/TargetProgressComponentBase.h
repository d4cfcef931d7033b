#pragma once

#include "warloom/entities/animation/AnimatorOverrideControllerFetcher.h"
#include "warloom/entities/components/TargetComponentBase.h"
#include "warloom/entities/contracts/IEntityTargetProgressComponent.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

class IEffectObject;

/// Works on its target in repeated timed steps. Four tests of the subclass decide in every frame whether it
/// stops, starts, steps or pauses. Derive from it through FactionEntityTargetProgressComponent.
class TargetProgressComponentBase : public TargetComponentBase,
                                    public virtual IEntityTargetProgressComponent {
public:
    static void Describe(Engine::Class<TargetProgressComponentBase>& type);

    bool IsIdle() const override { return !HasTarget(); }
    bool InProgress() const final { return inProgress; }
    /// Wakes the frame's hook, which rests while the entity is dead.
    void OnEntityVitalsUpdated(const EntityVitals& vitals) override;
    /// Whether it was in progress when it last stopped.
    [[nodiscard]] bool WasInProgress() const { return wasInProgress; }
    EntityTargetComponentProgressData ProgressData() const final { return {progressTimer.CurrValue()}; }
    /// Its reach beyond the radius of the target.
    [[nodiscard]] float ProgressMaxDistance() const { return progressMaxDistance; }
    [[nodiscard]] virtual float GetProgressRange() { return progressMaxDistance; }
    [[nodiscard]] virtual Vector3 GetProgressCenter();

    /// Within reach and, for a unit, on a spot that no other unit has reserved.
    bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) override;

    /// Sets the length of the first step of the next progress; with `forTarget`, only if it is on that one.
    ErrorMessage SetNextProgressData(EntityTargetComponentProgressData nextData, IEntity* forTarget,
                                     bool playerCommand);
    ErrorMessage SetNextProgressDataLocal(EntityTargetComponentProgressData nextData, IEntity* forTarget,
                                          bool playerCommand);
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

protected:
    /// True gives up the target.
    [[nodiscard]] virtual bool MustStopProgress() = 0;
    [[nodiscard]] virtual bool CanEnableProgress() = 0;
    /// False holds the step timer.
    [[nodiscard]] virtual bool CanProgress() = 0;
    /// True leaves the progress and keeps the target.
    [[nodiscard]] virtual bool MustDisableProgress() = 0;
    [[nodiscard]] virtual bool StopMovementOnProgressEnabled() const { return true; }

    virtual void OnProgressInit() {}
    /// In every frame in which it is active and its entity lives, before the two below.
    virtual void OnUpdate() {}
    virtual void OnTargetUpdate() {}
    virtual void OnNoTargetUpdate() {}
    /// Whether a frame without a target, which calls only OnUpdate and OnNoTargetUpdate, would change nothing
    /// until the component is given a target, upgraded or woken otherwise (WakeInPass): then the frame's pass
    /// passes it by. False by default.
    [[nodiscard]] virtual bool IdlesWithoutTarget() const { return false; }
    virtual void OnInProgressEnabled() {}
    /// One step is done.
    virtual void OnProgress() {}
    virtual void OnProgressDisabled() {}
    /// It has given up its target.
    virtual void OnProgressStop() {}
    virtual void OnInProgressEnabledEffects();
    virtual void OnInProgressDisabledEffects();

    void OnTargetInit() override;
    /// A target that vanished without being seen dead is given up too, or the entity would stay busy.
    bool CanStopOnNoTarget() const override { return inProgress || target.instance.WasSet(); }
    void OnStop() override;
    void OnTargetPreLocked(bool playerCommand, const TargetData<IEntity>& newTarget,
                           bool sameTarget) override;
    void OnDestroy() override;

    /// Whether a unit at `sourcePosition` has reached its worker slot: at it or, where the ground does not
    /// quite reach the slot (beside a wall, or where the ground ends), stopped as near as it could, within
    /// its reach. Sent on again from there, it would stop there for ever, holding the slot.
    [[nodiscard]] bool IsSlotReached(Vector3 sourcePosition, Vector3 slot) const;
    /// Leaves the progress and keeps the target.
    void DisableProgress();
    void ToggleSourceTargetEffect(bool enable);

    // What it shows while in progress. A subclass may choose them anew for each target.
    AudioClipFetcher progressEnabledAudio;
    AnimatorOverrideControllerFetcher progressOverrideController;
    Ref<SceneObject> inProgressObject;
    Ref<IEffectObject> sourceEffect;
    Ref<IEffectObject> targetEffect;

    float progressDuration = 1; ///< Seconds of one step.
    float progressMaxDistance = 1;

private:
    struct FirstStep {
        float seconds = 0;
        Ref<IEntity> forTarget;
    };

    void OnFrame() final;
    void UpdateWithTarget();
    void EnableProgress();
    [[nodiscard]] float TakeFirstStepLength();
    void ShowEffect(Ref<IEffectObject>& shown, IEffectObject* effectTemplate, SceneObject& parent);

    bool inProgress = false;
    bool wasInProgress = false;
    TimeModifiedTimer progressTimer;
    std::optional<FirstStep> nextFirstStep;
    Ref<IEffectObject> currSourceEffect;
    Ref<IEffectObject> currTargetEffect;
};

} // namespace Warloom
