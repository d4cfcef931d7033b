/*
 * Runs a unit's gathering from a resource. IsTargetValid tests a candidate, OnTargetPostLocked
 * takes a worker slot and listens to the resource's health, and each progress step lowers that
 * health. The health event that follows, not the step itself, credits the yield: to the unit's
 * drop-off source, or straight to the faction for resources that are collected automatically. The
 * state of the drop-off source decides whether the unit may gather or is busy unloading, and the
 * resource stays its target during the trip. OnProgressStop finally cancels the drop-off and gives
 * the slot back.
 */
#include "warloom/construction/resources/ResourceCollector.h"

#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"

namespace Warloom {

void ResourceCollector::Describe(Engine::Class<ResourceCollector>& type) {
    type.Base<TargetProgressComponentBase>();
    type.Field("collectableResources", &ResourceCollector::collectableResources);
    type.Field("onTargetResourceFullSearch", &ResourceCollector::onTargetResourceFullSearch);
    type.Field("onTargetResourceDepletedSearch", &ResourceCollector::onTargetResourceDepletedSearch);
}

// --- Life cycle

void ResourceCollector::OnProgressInit() {
    unit = As<IUnit>(GetEntity());
    // An empty condition means that no search is running; IsTargetValid behaves differently while
    // one is set.
    nextResourceCondition = nullptr;
    // This is a warning only, and the component goes on. Without a unit, IsTargetValid refuses
    // each target; a free unit's yield goes to its drop-off source, as there is no faction to
    // credit.
    if (!unit || unit->IsFree()) {
        logger->LogWarning(
            Format("[{0} - {1}] This component can not be attached to a free unit. The unit must "
                   "belong to a faction slot!",
                   ClassName(), GetEntity()->Code()),
            this);
    }
}

void ResourceCollector::OnTargetDisabled() {
    Unsubscribe();
}

// A null type matches nothing, not even an entry whose own type is empty. The pointer leads into
// `collectableResources` and holds only as long as that list is not changed.
const CollectableResourceData* ResourceCollector::DataOf(const ResourceTypeInfo* type) const {
    const auto found = std::ranges::find_if(
        collectableResources, [&](const CollectableResourceData& data) { return type && data.type == type; });
    return found == collectableResources.end() ? nullptr : &*found;
}

// A unit without a drop-off source counts as inactive, so it is treated as having nothing on the
// way.
DropOffState ResourceCollector::DropOffStateOf() const {
    const IDropOffSource* source = unit ? unit->GetDropOffSource() : nullptr;
    return source ? source->State() : DropOffState::inactive;
}

bool ResourceCollector::IsCollectingAllowed() const {
    return CanAutoCollect() || DropOffStateOf() == DropOffState::inactive;
}

// False only for the unit's own drop-off source: unloading is part of gathering and must not end
// it. Other components of the unit may stop the collector.
bool ResourceCollector::CanStopOnSetIdleSource(IEntityTargetComponent& idleSource) const {
    return !unit || As<IEntityTargetComponent>(unit->GetDropOffSource()) != &idleSource;
}

bool ResourceCollector::CanStopOnNoTarget() const {
    // While its load is on the way, a lost resource must not call the drop-off back.
    return TargetProgressComponentBase::CanStopOnNoTarget() && IsCollectingAllowed();
}

// --- Targets

ErrorMessage ResourceCollector::IsTargetValid(const SetTargetInputData& testInput) {
    // The order of the tests decides which error is reported when several apply. The call is more
    // than a question: it can start a drop-off or raise an event, so it should not be made without
    // need.
    auto* resource = As<IResource>(testInput.target.instance);
    IEntity& entity = *GetEntity();
    if (!Engine::Exists(resource) || !entity.IsInteractable() || !unit) {
        return ErrorMessage::invalid;
    }
    if (!resource->IsInteractable()) {
        return ErrorMessage::uninteractable;
    }
    if (!resource->CanCollect()) {
        return ErrorMessage::resourceNotCollectable;
    }
    if (!IsResourceTypeCollectable(resource->ResourceType())) {
        return ErrorMessage::targetPickerUndefined;
    }
    // Without health there is nothing to take from it.
    const IResourceHealth* health = resource->GetResourceHealth();
    if (!Engine::Exists(health)) {
        return ErrorMessage::invalid;
    }
    if (health->IsDead()) {
        return ErrorMessage::targetDead;
    }
    // A unit that cannot move may still gather from what already lies within its range.
    if (!entity.CanMove() && !IsTargetInRange(entity.Object().Position(), testInput.target)) {
        return ErrorMessage::targetOutOfRange;
    }
    if (!resource->CanCollectOutsideBorder() && !WarloomHelper::IsFriendlyFaction(&entity, resource)) {
        return ErrorMessage::resourceOutsideTerritory;
    }
    if (resourceMgr->HasResourceTypeReachedLimitCapacity(resource->ResourceType(), entity.FactionID())) {
        return ErrorMessage::resourceTypeLimitCapacityReached;
    }
    if (!resource->CanAutoCollect()) {
        IDropOffSource* source = unit->GetDropOffSource();
        if (!source) {
            return ErrorMessage::dropOffComponentMissing;
        }
        // Outside a search, a full source refuses the target and is told to start unloading at
        // once. During a search the refusal is left out, so that a full unit can still be given
        // its next resource; OnTargetPostLocked then tries the drop-off.
        if (!nextResourceCondition && source->HasReachedMaxCapacity(resource->ResourceType())) {
            source->AttemptStartDropOff(true, resource->ResourceType());
            return ErrorMessage::dropOffMaxCapacityReached;
        }
    }
    // Set by EnableNextAutoSearchCondition, this narrows the candidates, for instance to one
    // resource type.
    if (nextResourceCondition) {
        if (const ErrorMessage refusal = nextResourceCondition(testInput); refusal != ErrorMessage::none) {
            return refusal;
        }
    }
    IResourceWorkerManager* slots = resource->GetResourceWorkerMgr();
    if (!slots) {
        return ErrorMessage::invalid;
    }
    const ErrorMessage answer = slots->CanMove(unit, AddableUnitData(false, true, false));
    // Raised for a mere test as well, so listeners cannot take it as proof that an order was
    // given.
    if (answer == ErrorMessage::workersMaxAmountReached) {
        OnTargetMaxWorkerReached.Raise(*this, {testInput});
    }
    return answer;
}

// Matches the case in which OnSetTargetError may look for another resource of the same type.
bool ResourceCollector::HandlesRefusal(ErrorMessage errorMessage) const {
    return errorMessage == ErrorMessage::workersMaxAmountReached &&
           onTargetResourceFullSearch == ResourceCollectorSearchBehaviour::prioritizeLastResourceType;
}

// False if the resource has no worker manager or the unit holds no slot there; callers then fall
// back on the base class's measure and must not read `position`.
bool ResourceCollector::OccupiedPosition(const IResource& resource, Vector3& position) const {
    const IResourceWorkerManager* slots = resource.GetResourceWorkerMgr();
    return slots && slots->GetOccupiedPosition(unit, position);
}

bool ResourceCollector::IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) {
    const auto* resource = As<IResource>(testTarget.instance);
    if (!Engine::Exists(resource)) {
        return false;
    }
    Vector3 slot;
    // With a slot, the distance is measured to the slot and not to the resource, so a unit
    // standing beside a large resource but away from its own place is not yet in range.
    if (OccupiedPosition(*resource, slot)) {
        return IsSlotReached(sourcePosition, slot);
    }
    return TargetProgressComponentBase::IsTargetInRange(sourcePosition, testTarget);
}

// Goes together with GetProgressCenter: both switch to the slot on the same test. If only one did,
// the short stopping distance would be measured from the wrong point, or the wide progress range
// from the slot.
float ResourceCollector::GetProgressRange() {
    Vector3 slot;
    return Resource() && OccupiedPosition(*Resource(), slot) ? mvtMgr->StoppingDistance()
                                                             : ProgressMaxDistance();
}

Vector3 ResourceCollector::GetProgressCenter() {
    Vector3 slot;
    return Resource() && OccupiedPosition(*Resource(), slot)
               ? slot
               : TargetProgressComponentBase::GetProgressCenter();
}

void ResourceCollector::OnSetTargetError(const SetTargetInputData& input, ErrorMessage errorMsg) {
    const auto* refused = As<IResource>(input.target.instance);
    // Only an order of the player or a rally point is worth a substitute; for other input the
    // refusal stands.
    if (errorMsg == ErrorMessage::workersMaxAmountReached && refused &&
        (input.playerCommand || input.fromRallypoint) &&
        onTargetResourceFullSearch == ResourceCollectorSearchBehaviour::prioritizeLastResourceType) {
        EnableNextAutoSearchCondition(SameTypeAs(*refused), input);
    }
}

void ResourceCollector::OnTargetPostLocked(const SetTargetInputData& input, bool /*sameTarget*/) {
    // Sending it on gives the target up and takes it again, so the last target tells a new one.
    if (input.target.instance != lastTarget.instance) {
        sentOnFrom.reset();
    }
    IResource* resource = Resource();
    if (!resource) {
        return;
    }
    IDropOffSource* source = unit->GetDropOffSource();
    // Without automatic collection the yield has nowhere to go but a drop-off source, so gathering
    // ends here if there is none.
    if (!logger->RequireTrue(resource->CanAutoCollect() || source,
                             Format("[{0} - {1}] A component that extends IDropOffSource interface must be "
                                    "attached to this resource collector since resources can not be auto "
                                    "collected!",
                                    ClassName(), GetEntity()->Code()),
                             this)) {
        Stop();
        return;
    }
    IResourceHealth* health = resource->GetResourceHealth();
    if (!Engine::Exists(health)) {
        logger->LogError(
            Format("[ResourceCollector] Target resource of code '{0}' does not have a valid health "
                   "component.",
                   resource->Code()),
            this);
        Stop();
        return;
    }
    CollectableResourceData& data = *DataOf(resource->ResourceType());
    // Replaces the progress object, animation and effects with those of the resource type. They
    // are set again at each lock, because the next target may be of another type.
    inProgressObject = data.enableObject;
    progressOverrideController = data.animatorOverrideController;
    sourceEffect = data.sourceEffect;
    targetEffect = data.targetEffect;

    // This asks for the worker slot and sends the unit there. A refusal is still possible although
    // IsTargetValid has passed, so it is handled again here.
    const ErrorMessage moved = resource->GetResourceWorkerMgr()->Move(
        unit, AddableUnitData(this, input, resource->CanCollectOutsideBorder()));
    if (moved != ErrorMessage::none) {
        if (source) {
            source->Cancel();
        }
        Stop();
        return;
    }
    // An answer without error does not prove that the unit is moving. If it has no movement
    // target, it would hold a slot that it never reaches, so it gives the resource up.
    if (const IMovementComponent* movement = unit->MovementComponent(); !movement || !movement->HasTarget()) {
        Stop();
        return;
    }
    if (input.playerCommand && WarloomHelper::IsLocalPlayerFaction(unit.Get())) {
        audioMgr->PlaySFX(*unit, data.orderAudio);
    }
    // Comes after the cases that give up, so that a failed lock adds no subscription.
    Subscribe(*health);
    globalEvent->RaiseEntityComponentTargetLockedGlobal(*this, {TargetData<IEntity>(target)});
    // The unit may already carry a load that is due from an earlier resource; it then unloads
    // before it gathers here.
    TryDropOff();
}

void ResourceCollector::Subscribe(IEntityHealth& health) {
    // Keeps the collector on one health component at a time; otherwise a former resource would go
    // on reporting to it.
    Unsubscribe();
    subscribedHealth = &health;
    health.EntityHealthUpdated.Subscribe(this, &ResourceCollector::HandleResourceHealthUpdated);
    health.EntityDead.Subscribe(this, &ResourceCollector::HandleResourceDead);
}

void ResourceCollector::Unsubscribe() {
    // Does nothing when there is no subscription, so it may be called repeatedly.
    if (subscribedHealth) {
        subscribedHealth->EntityHealthUpdated.Unsubscribe(this,
                                                          &ResourceCollector::HandleResourceHealthUpdated);
        subscribedHealth->EntityDead.Unsubscribe(this, &ResourceCollector::HandleResourceDead);
    }
    subscribedHealth = nullptr;
}

// --- Progress

bool ResourceCollector::MustStopProgress() {
    const IResource* resource = Resource();
    // Without a target there is nothing left to do, unless a load is still on its way; then the
    // stop waits until the source is inactive.
    if (!resource) {
        return IsCollectingAllowed();
    }
    const IResourceHealth* health = resource->GetResourceHealth();
    // A dead resource and a lost range do not count during a drop-off, when the unit is away on
    // purpose. A resource that is out of bounds for the faction, or a stock at its limit, ends the
    // work even in the middle of a trip.
    return ((!health || health->IsDead()) && IsCollectingAllowed()) ||
           (!resource->CanCollectOutsideBorder() && !WarloomHelper::IsSameFaction(resource, GetEntity())) ||
           (InProgress() && !IsInRange() && IsCollectingAllowed()) ||
           resourceMgr->HasResourceTypeReachedLimitCapacity(resource->ResourceType(),
                                                            GetEntity()->FactionID());
}

bool ResourceCollector::CanEnableProgress() {
    const DropOffState state = DropOffStateOf();
    if (IsInRange()) {
        // Being in range is not enough: a unit on its way to unload may still stand at its slot.
        // It starts when it has no trip to make or is on its way back from one.
        return CanAutoCollect() || state == DropOffState::inactive || state == DropOffState::goingBack;
    }
    // Stopped short of its slot with nothing to carry (its path was cut, or a building went up in its way):
    // it would stand there for ever, holding the slot. On its way again, as a builder is.
    if (const IMovementComponent* movement = GetEntity()->MovementComponent();
        state == DropOffState::inactive && movement && !movement->HasTarget()) {
        // Sent on once already and stopped again no nearer: the ground does not take it there. Sent on
        // again, it would be ordered in every frame; it gives the slot up instead.
        const Vector3 position = GetEntity()->Object().Position();
        // With a stopping distance of 0.5, a second stop 0.3 away from the first gives up, while
        // one 2.0 away is sent on again from its new position.
        if (sentOnFrom && Engine::Length(position - *sentOnFrom) <= mvtMgr->StoppingDistance()) {
            sentOnFrom.reset();
            Stop();
            return false;
        }
        // Stored before SetTarget, because the lock that follows keeps it only if the target is
        // the same as the last one.
        sentOnFrom = position;
        // Its own order again, not a new one: the orders that the player queued after it stay.
        SetTargetInputData again = TargetInputData();
        again.fromTasksQueue = true;
        SetTarget(again);
    }
    return false;
}

bool ResourceCollector::MustDisableProgress() {
    // Only pauses the progress: the resource remains the target while the unit unloads.
    return !Resource() || (!CanAutoCollect() && DropOffStateOf() != DropOffState::inactive);
}

void ResourceCollector::OnInProgressEnabled() {
    // The slot has been reached, so a later stop on the way counts as a first one again.
    sentOnFrom.reset();
    CollectableResourceData& data = *DataOf(Resource()->ResourceType());
    // The type's sound in place of the component's own, which is chosen anew for every target.
    audioMgr->PlaySFX(unit->AudioSourceComponent(), data.enableAudio);
    if (data.loopProgressAudio) {
        audioMgr->PlaySFX(unit->AudioSourceComponent(), data.progressAudio, true);
    }
    // The start event belongs to the first start at a target. A return from unloading merely
    // resumes the work and does not raise it again.
    if (CanAutoCollect() || DropOffStateOf() != DropOffState::goingBack) {
        globalEvent->RaiseEntityComponentTargetStartGlobal(*this, {TargetData<IEntity>(target)});
    } else {
        // MustDisableProgress asks for an inactive source, so the returning state has to end here
        // or the progress just enabled would be switched off again.
        unit->GetDropOffSource()->Cancel(); // Back from unloading.
    }
    if (IMovementComponent* movement = unit->MovementComponent()) {
        movement->UpdateRotationTarget(Resource(), Resource()->Object().Position());
    }
}

void ResourceCollector::OnProgress() {
    IResource* resource = Resource();
    CollectableResourceData& data = *DataOf(resource->ResourceType());
    if (!data.loopProgressAudio) {
        audioMgr->PlaySFX(unit->AudioSourceComponent(), data.progressAudio);
    }
    // Gathering is done as damage: an amount of 5 is added as -5, with the unit named as source so
    // that HandleResourceHealthUpdated can tell its own yield from that of others.
    resource->GetResourceHealth()->Add({.value = -data.amount, .source = unit.Get()});
}

void ResourceCollector::HandleResourceHealthUpdated(IEntity& resource, const HealthUpdateArgs& args) {
    // Other collectors at the same resource cause this event too. Without the check on the source,
    // each of them would be credited with the yield of all.
    if (args.source != unit || &resource != As<IEntity>(Resource())) {
        return;
    }
    IResource& current = *Resource();
    // Counts what the event reports rather than the configured amount; a change of -5 gives 5
    // gathered.
    const int gathered = -args.value;
    IDropOffSource* source = unit->GetDropOffSource();
    if (!current.CanAutoCollect() || unit->IsFree()) {
        if (source) {
            source->UpdateCollectedResources(current.ResourceType(), gathered);
            TryDropOff();
        }
        return;
    }
    // Adds to the amount only; the capacity part is 0.
    resourceMgr->UpdateResource(unit->FactionID(), {current.ResourceType(), {gathered, 0}, false}, true);
}

void ResourceCollector::TryDropOff() {
    IDropOffSource* source = unit->GetDropOffSource();
    if (CanAutoCollect() || !source || !Resource()) {
        return;
    }
    // Once the trip begins, effects and progress go off at once, but the target is kept for the
    // return.
    if (source->AttemptStartDropOff(false, Resource()->ResourceType())) {
        ToggleSourceTargetEffect(false);
        // A source that is going back is left alone, since CanEnableProgress needs that state to
        // resume the work on arrival.
        DisableProgress();
    } else if (source->State() != DropOffState::goingBack) {
        source->Cancel();
    }
}

void ResourceCollector::HandleResourceDead(IEntity& dead, const DeadEventArgs& /*args*/) {
    auto* resource = As<IResource>(&dead);
    // Ignores a death that does not concern the current target.
    if (!resource || resource != Resource()) {
        return;
    }
    DisableProgress();
    if (onTargetResourceDepletedSearch == ResourceCollectorSearchBehaviour::prioritizeLastResourceType) {
        // The dead resource serves as the centre of the search, so the unit stays in the same
        // area.
        EnableNextAutoSearchCondition(SameTypeAs(*resource), {.target = TargetData<IEntity>(&dead)});
    } else if (IDropOffSource* source = unit->GetDropOffSource(); source && !resource->CanAutoCollect()) {
        // With no search for a successor, the load gathered so far is offered for unloading here.
        source->AttemptStartDropOff(false, resource->ResourceType());
    }
}

ResourceCollector::Condition ResourceCollector::SameTypeAs(const IResource& resource) {
    // Captures the type and not the resource, so the condition does not depend on the resource
    // still being there.
    return [type = Ref<ResourceTypeInfo>(resource.ResourceType())](const SetTargetInputData& input) {
        const auto* candidate = As<IResource>(input.target.instance);
        return candidate && candidate->ResourceType() == type ? ErrorMessage::none
                                                              : ErrorMessage::resourceTypeMismatch;
    };
}

bool ResourceCollector::EnableNextAutoSearchCondition(Condition condition,
                                                      const SetTargetInputData& lastInput) {
    if (!condition) {
        return false;
    }
    // Must be set before the search, as the test below reads it through IsTargetValid.
    nextResourceCondition = std::move(condition);
    // Searches around the last target's entity, or around the plain position if the input names
    // none.
    const Vector3 around = lastInput.target.instance ? lastInput.target.instance->Object().Position()
                                                     : lastInput.target.position;
    IResource* found = nullptr;
    const auto test = [this](const SetTargetInputData& candidate) { return IsTargetValid(candidate); };
    if (gridSearch->Search(around, TargetFinderData().range, test, false, found) == ErrorMessage::none &&
        found) {
        // Passes on where the original order came from, so the substitute is treated as the same
        // kind of order.
        SetTarget({.target = TargetData<IEntity>(found),
                   .playerCommand = lastInput.playerCommand,
                   .fromTasksQueue = lastInput.fromTasksQueue,
                   .fromRallypoint = lastInput.fromRallypoint});
    }
    // Cleared only after SetTarget, so that its validation follows the same rules as the search.
    // If it stayed, later orders for other types would be refused as a mismatch.
    nextResourceCondition = nullptr;
    // True means that a search was made, not that it found a resource.
    return true;
}

void ResourceCollector::OnProgressStop() {
    inProgressObject = nullptr;
    sourceEffect = nullptr;
    targetEffect = nullptr;
    if (IDropOffSource* source = unit ? unit->GetDropOffSource() : nullptr) {
        source->Cancel();
    }
    // Goes by the last target, because the current one may already be given up when the progress
    // stops.
    auto* last = As<IResource>(lastTarget.instance);
    if (Engine::Exists(last) && last->GetResourceWorkerMgr()) {
        // Frees the worker slot, which would otherwise stay taken and keep other units away.
        last->GetResourceWorkerMgr()->Remove(unit);
        Unsubscribe();
    }
}

} // namespace Warloom
