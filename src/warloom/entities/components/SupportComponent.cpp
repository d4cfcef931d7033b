/*
 * Takes an entity to its target and keeps it at work there, while subclasses decide who qualifies
 * and when the work is done. IsTargetValid screens an order, OnTargetPostLocked then turns or
 * walks the entity, and MustStopProgress watches the target from then on. Reach is one shared
 * test, measured from the entity's current position.
 */
#include "warloom/entities/components/SupportComponent.h"

#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/movement/contracts/IMovementComponent.h"

namespace Warloom {

void SupportComponent::Describe(Engine::Class<SupportComponent>& type) {
    type.Base<TargetProgressComponentBase>();
    type.Field("stoppingDistance", &SupportComponent::stoppingDistance);
    type.Field("targetPicker", &SupportComponent::targetPicker);
}

bool SupportComponent::IsInReach(const TargetData<IEntity>& testTarget) {
    return IsTargetInRange(GetEntity()->Object().Position(), testTarget);
}

ErrorMessage SupportComponent::IsTargetValid(const SetTargetInputData& testInput) {
    const auto* candidate = As<IFactionEntity>(testInput.target.instance);
    // Before Init there is no entity whose faction or position the later tests could use.
    if (!candidate || !IsInitialized()) {
        return ErrorMessage::invalid;
    }
    if (const ErrorMessage refusal = TestAllegiance(*candidate); refusal != ErrorMessage::none) {
        return refusal;
    }
    if (!targetPicker.IsValidTarget(*this, *candidate)) {
        return ErrorMessage::targetPickerUndefined;
    }
    // This must stay ahead of TestNeed, whose override in Healer reads the health without a null
    // test.
    if (!candidate->Health() || candidate->Health()->IsDead()) {
        return ErrorMessage::healthDead;
    }
    if (const ErrorMessage refusal = TestNeed(*candidate); refusal != ErrorMessage::none) {
        return refusal;
    }
    // A mobile entity may accept a distant target because it will walk there; an immobile one must
    // already be in reach.
    return GetEntity()->CanMove() || IsInReach(testInput.target) ? ErrorMessage::none
                                                                 : ErrorMessage::targetOutOfRange;
}

bool SupportComponent::MustStopProgress() {
    // Leaving reach counts only once work is in progress, or the walk to a distant target would
    // end at once.
    return target.instance->Health()->IsDead() || IsDoneWith(*target.instance) ||
           (InProgress() && !IsInReach(target));
}

void SupportComponent::OnTargetPostLocked(const SetTargetInputData& input, bool /*sameTarget*/) {
    globalEvent->RaiseEntityComponentTargetLockedGlobal(*this, {target});
    if (!GetEntity()->CanMove() || !target.instance) {
        return;
    }
    IMovementComponent& movement = *GetEntity()->MovementComponent();
    if (IsInReach(target)) {
        movement.UpdateRotationTarget(target.instance, target.instance->Object().Position());
    } else {
        movement.SetTarget(target, stoppingDistance,
                           {.sourceTargetComponent = this, .isMoveAttackRequest = input.isMoveAttackRequest});
    }
}

void SupportComponent::OnInProgressEnabled() {
    globalEvent->RaiseEntityComponentTargetStartGlobal(*this, {target});
}

void SupportComponent::OnProgressStop() {
    // Aiming at the current rotation replaces the former target as the thing to face.
    if (IMovementComponent* movement = GetEntity()->MovementComponent()) {
        movement->UpdateRotationTarget(GetEntity()->Object().Rotation());
    }
}

} // namespace Warloom
