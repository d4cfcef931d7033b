/*
 * Runs the carrying half of resource gathering: it counts the load per resource type, sends a full
 * load to a drop-off target and books it into the faction's stock. UpdateCollectedResources feeds
 * the load, AttemptStartDropOff decides whether to leave, StartDropOffLocal begins the trip, and
 * DropOffTarget::Add ends it by calling Unload. UpdateTarget chooses the destination again when
 * the collector's target or the faction's drop-off targets change. The methods that change the
 * load or start a trip first test isReady, which OnTargetInit sets once unit, collector and load
 * are prepared.
 */
#include "warloom/construction/resources/DropOffSource.h"

#include "warloom/construction/contracts/IDropOffTarget.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/components/TargetEntityFinder.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void DropOffSource::Describe(Engine::Class<DropOffSource>& type) {
    type.Base<TargetComponentBase>();
    type.Field("targetPicker", &DropOffSource::targetPicker);
    type.Field("maxDropOffDistanceEnabled", &DropOffSource::maxDropOffDistanceEnabled);
    type.Field("maxDropOffDistance", &DropOffSource::maxDropOffDistance);
    type.Field("dropOffResources", &DropOffSource::dropOffResources);
    type.Field("totalMaxCapacity", &DropOffSource::totalMaxCapacity);
    type.Field("dropOffOnTargetAvailable", &DropOffSource::dropOffOnTargetAvailable);
}

// --- Life cycle

void DropOffSource::OnTargetInit() {
    unit = As<IUnit>(GetEntity());
    collector = unit ? unit->CollectorComponent() : nullptr;
    // Returning here leaves isReady false, so the methods that test it do nothing later instead of
    // using a null collector.
    if (!collector) {
        logger->LogError(Format("[DropOffSource - {0}] A component that extends IResourceCollector interface "
                                "must be attached to same object!",
                                GetEntity()->Code()),
                         this);
        return;
    }
    ResetCollectedResources();
    // UpdateTarget chooses the drop-off target itself, so the finder is switched off.
    if (TargetFinder()) {
        TargetFinder()->SetIsActive(false);
    }
    // A free unit still becomes ready after the warning. It can count a load, but UpdateTarget
    // finds it no destination and Unload leaves its load untouched.
    if (unit->IsFree()) {
        logger->LogWarning(
            Format("[DropOffSource - {0}] This component can not be attached to a free unit. The "
                   "unit must belong to a faction slot!",
                   unit->Code()),
            this);
    } else {
        SubscribeToFaction();
    }
    lastCollectedResourceType = nullptr;
    collector->TargetUpdated.Subscribe(this, &DropOffSource::HandleCollectorTargetUpdated);
    isReady = true;
    SetState(DropOffState::inactive);
}

void DropOffSource::OnTargetDisabled() {
    // After a failed initialisation there is nothing to undo.
    if (!isReady) {
        return;
    }
    UnsubscribeFromFaction();
    if (collector) {
        collector->TargetUpdated.Unsubscribe(this, &DropOffSource::HandleCollectorTargetUpdated);
    }
}

// The subscription to the old faction's manager ends before the change; OnFactionUpdateComplete
// subscribes to the new one, unless the unit has become free.
void DropOffSource::OnFactionUpdateStart() {
    TargetComponentBase::OnFactionUpdateStart();
    UnsubscribeFromFaction();
}

void DropOffSource::OnFactionUpdateComplete() {
    if (isReady && !unit->IsFree()) {
        SubscribeToFaction();
    }
}

// Unsubscribing first keeps a repeated call from handling each event twice. The manager is
// remembered because, after a change of faction, the unit may name another one than the one
// subscribed to.
void DropOffSource::SubscribeToFaction() {
    UnsubscribeFromFaction();
    subscribedFactionMgr = unit->FactionMgr();
    if (subscribedFactionMgr) {
        subscribedFactionMgr->OwnFactionEntityAdded.Subscribe(this,
                                                              &DropOffSource::HandleFactionEntityChanged);
        subscribedFactionMgr->OwnFactionEntityRemoved.Subscribe(this,
                                                                &DropOffSource::HandleFactionEntityChanged);
    }
}

void DropOffSource::UnsubscribeFromFaction() {
    if (subscribedFactionMgr) {
        subscribedFactionMgr->OwnFactionEntityAdded.Unsubscribe(this,
                                                                &DropOffSource::HandleFactionEntityChanged);
        subscribedFactionMgr->OwnFactionEntityRemoved.Unsubscribe(this,
                                                                  &DropOffSource::HandleFactionEntityChanged);
    }
    subscribedFactionMgr = nullptr;
}

void DropOffSource::HandleFactionEntityChanged(IFactionManager& /*factionMgr*/,
                                               const EntityEventArgs<IFactionEntity>& args) {
    // Serves additions and removals alike. An entity without a drop-off target cannot alter the
    // choice, so the search is skipped for it.
    if (args.entity && args.entity->GetDropOffTarget()) {
        UpdateTarget();
    }
}

void DropOffSource::HandleCollectorTargetUpdated(IEntityTargetComponent& /*collector*/,
                                                 const TargetDataEventArgs& /*args*/) {
    UpdateTarget();
}

void DropOffSource::OnComponentUpgraded(TargetComponentBase& source) {
    if (!isReady) {
        return;
    }
    const auto* replaced = As<IDropOffSource>(&source);
    if (!replaced) {
        return;
    }
    // The load is added to the zero entries that initialisation made here, and the replaced
    // component keeps its own counts.
    for (const auto& [type, amount] : replaced->CollectedResources()) {
        if (type && amount != 0) {
            UpdateCollectedResources(type, amount);
        }
    }
    UpdateTarget();
    // With a null type only the total counts: a load of 10 with a totalMaxCapacity of 10 leaves at
    // once, whereas 9 stays even if one type has reached its own limit.
    AttemptStartDropOff(false, nullptr);
}

// --- The load

const CollectableResourceData* DropOffSource::DataOf(const ResourceTypeInfo* type) const {
    const auto found = std::ranges::find_if(
        dropOffResources, [&](const CollectableResourceData& data) { return type && data.type == type; });
    return found == dropOffResources.end() ? nullptr : &*found;
}

void DropOffSource::SetState(DropOffState newState) {
    state = newState;
    DropOffStateUpdated.Raise(*this);
}

void DropOffSource::ResetCollectedResources() {
    collectedResources.Clear();
    const int factionID = unit->IsFree() ? 0 : unit->FactionID();
    // Gives each type that the faction's resource manager handles a zero entry.
    // UpdateCollectedResources and Unload only look entries up and never add one, so a type left
    // out here is refused later. A free unit takes its types from faction 0.
    if (const IFactionSlotResourceManager* resources = resourceMgr->FactionResources(factionID)) {
        for (const auto& [type, handler] : resources->ResourceHandlers()) {
            collectedResources.Set(const_cast<ResourceTypeInfo*>(type), 0);
        }
    }
    collectedResourcesSum = 0;
    CollectedResourcesUpdated.Raise(*this);
}

// Adds value to the entry and to the sum together, because the sum is compared with the total
// capacity without being recounted. No limit is applied here; callers have to ask
// HasReachedMaxCapacity. An unknown type is logged and changes neither number.
void DropOffSource::UpdateCollectedResources(ResourceTypeInfo* type, int value) {
    if (!isReady) {
        return;
    }
    int* carried = collectedResources.Find(type);
    if (!carried) {
        logger->LogError(Format("[DropOffSource - {0}] The resource type '{1}' is not one of the map's!",
                                GetEntity()->Code(), type ? type->Key() : ""),
                         this);
        return;
    }
    *carried += value;
    collectedResourcesSum += value;
    CollectedResourcesUpdated.Raise(*this);
}

int DropOffSource::GetMaxCapacity(const ResourceTypeInfo* type) const {
    const CollectableResourceData* data = DataOf(type);
    return data ? data->amount : 0;
}

// Either limit is enough. With a total of 10 and a limit of 5 for a type, carrying 5 of that type
// answers true though the total has room, and so does 4 of it plus 6 of others. A type without
// data or without an entry is held only to the total.
bool DropOffSource::HasReachedMaxCapacity(const ResourceTypeInfo* type) const {
    if (collectedResourcesSum >= totalMaxCapacity) {
        return true;
    }
    const CollectableResourceData* data = DataOf(type);
    const int* carried = collectedResources.Find(type);
    return data && carried && *carried >= data->amount;
}

void DropOffSource::HideCarryObject() {
    if (carryObject) {
        carryObject->SetActive(false);
    }
    carryObject = nullptr;
}

// Only the state and the visible object are reset. The load stays with the unit, so a later
// attempt can still deliver it.
void DropOffSource::Cancel() {
    if (!isReady) {
        return;
    }
    SetState(DropOffState::inactive);
    HideCarryObject();
}

void DropOffSource::ReportLimitReached(const ResourceTypeInfo& type, int amount) const {
    if (WarloomHelper::IsLocalPlayerFaction(unit.Get())) {
        playerMsgHandler->OnErrorMessage({.message = ErrorMessage::resourceTypeLimitCapacityReached,
                                          .source = unit.Get(),
                                          .amount = amount,
                                          .text = type.DisplayName()});
    }
}

// --- The drop-off target

void DropOffSource::UpdateTarget() {
    if (!isReady) {
        return;
    }
    Vector3 from = unit->Object().Position();
    // Distance is measured from the resource being collected if its type is listed in
    // dropOffResources, otherwise from the unit. The type has to be stored before the candidates
    // are compared, since IsTargetValid asks each of them whether it accepts
    // lastCollectedResourceType.
    const IResource* resource = collector->ResourceTarget().instance;
    if (resource && DataOf(resource->ResourceType())) {
        from = resource->Object().Position();
        lastCollectedResourceType = resource->ResourceType();
    }
    // A free unit has no faction, and so no drop-off targets.
    const IFactionManager* factionMgr = unit->IsFree() ? nullptr : unit->FactionMgr();
    if (!factionMgr) {
        return;
    }
    const std::vector<Ref<IFactionEntity>> candidates = factionMgr->DropOffTargets();
    IFactionEntity* closest =
        WarloomHelper::GetClosestEntity(from, candidates, [&](IFactionEntity* candidate) {
            return IsTargetValid(SetTargetInputData{.target = TargetData<IEntity>(candidate)}) ==
                   ErrorMessage::none;
        });
    // If no candidate passes, the present target is left as it is.
    if (closest) {
        SetTarget(TargetData<IEntity>(closest), false);
    }
}

// Answers the first reason that fails, so the existence test has to come before the calls on the
// candidate. While nothing has been collected, lastCollectedResourceType is null and the type test
// passes for any drop-off target. The last word belongs to the target's own CanMove.
ErrorMessage DropOffSource::IsTargetValid(const SetTargetInputData& testInput) {
    auto* candidate = As<IFactionEntity>(testInput.target.instance);
    if (!isReady || !Engine::Exists(candidate) || !candidate->CanLaunchTask()) {
        return ErrorMessage::invalid;
    }
    if (candidate->FactionID() != unit->FactionID()) {
        return ErrorMessage::factionMismatch;
    }
    if (!candidate->IsInteractable()) {
        return ErrorMessage::uninteractable;
    }
    if (candidate->Health()->IsDead()) {
        return ErrorMessage::targetDead;
    }
    IDropOffTarget* dropOffTarget = candidate->GetDropOffTarget();
    if (!dropOffTarget) {
        return ErrorMessage::dropOffTargetMissing;
    }
    if (!targetPicker.IsValidTarget(candidate)) {
        return ErrorMessage::targetPickerUndefined;
    }
    if (!IsTargetInRange(unit->Object().Position(), testInput.target)) {
        return ErrorMessage::targetOutOfRange;
    }
    if (!dropOffTarget->CanDropResourceType(lastCollectedResourceType)) {
        return ErrorMessage::resourceTypeMismatch;
    }
    return dropOffTarget->CanMove(unit, {});
}

// The range runs from the collected resource to the drop-off target, not from the unit, which is
// why the source position is ignored. Both radii are added: with a maximum of 10, a target radius
// of 3 and a resource radius of 1, a distance of 14 is still in range. Without the limit or
// without a resource, everything is in range.
bool DropOffSource::IsTargetInRange(Vector3 /*sourcePosition*/, const TargetData<IEntity>& testTarget) {
    const IResource* resource = collector ? collector->ResourceTarget().instance : nullptr;
    if (!maxDropOffDistanceEnabled || !resource || !testTarget.instance) {
        return true;
    }
    return Engine::Distance(resource->Object().Position(), testTarget.instance->Object().Position()) <=
           maxDropOffDistance + testTarget.instance->Radius() + resource->Radius();
}

void DropOffSource::OnTargetPostLocked(const SetTargetInputData& input, bool /*sameTarget*/) {
    // A player's command delivers even a partial load. Otherwise the unit leaves only if it is
    // idle and its load is full, so a target set by UpdateTarget does not interrupt other work.
    if (input.playerCommand) {
        AttemptStartDropOff(true, nullptr);
    } else if (dropOffOnTargetAvailable && unit->IsIdle()) {
        AttemptStartDropOff(false, lastCollectedResourceType);
    }
}

// --- Carrying

bool DropOffSource::AttemptStartDropOff(bool force, ResourceTypeInfo* type) {
    // The force flag skips the capacity test but not the test for an empty load, so no trip starts
    // with nothing to deliver.
    if (!isReady || collectedResourcesSum == 0 || (!force && !HasReachedMaxCapacity(type))) {
        return false;
    }
    // A faction that has no room left for the type makes the trip pointless, so the collector is
    // stopped as well.
    if (resourceMgr->HasResourceTypeReachedLimitCapacity(type, unit->FactionID())) {
        ReportLimitReached(*type, 0);
        collector->Stop();
        return false;
    }
    // Set before sending, because StartDropOffLocal moves the state on to active and a later
    // assignment would overwrite that.
    SetState(DropOffState::ready);
    SendToTarget(false);
    return true; // Deliberately, whatever the sending answered.
}

ErrorMessage DropOffSource::SendToTarget(bool playerCommand) {
    if (target.instance) {
        return LaunchAction(static_cast<std::uint8_t>(ActionType::startDropoff),
                            {.playerCommand = playerCommand});
    }
    // Without a target the unit is made idle in either case, but the message appears only for a
    // command given by the local player.
    if (playerCommand && WarloomHelper::IsLocalPlayerFaction(unit.Get())) {
        playerMsgHandler->OnErrorMessage(
            {.message = ErrorMessage::dropOffTargetMissing, .source = unit.Get()});
    }
    unit->SetIdle(true);
    return ErrorMessage::dropOffTargetMissing;
}

ErrorMessage DropOffSource::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    if (actionID != static_cast<std::uint8_t>(ActionType::startDropoff)) {
        return ErrorMessage::undefined;
    }
    return StartDropOffLocal(input.playerCommand);
}

ErrorMessage DropOffSource::StartDropOffLocal(bool playerCommand) {
    // These tests come before SetState, so a refused start raises no event and leaves the state as
    // it was. The drop-off target is looked up again from the entity, which may be gone since it
    // was chosen.
    if (!isReady || !lastCollectedResourceType) {
        return ErrorMessage::invalid;
    }
    auto* dropOffEntity = As<IFactionEntity>(target.instance);
    IDropOffTarget* dropOffTarget = dropOffEntity ? dropOffEntity->GetDropOffTarget() : nullptr;
    if (!dropOffTarget) {
        return ErrorMessage::dropOffTargetMissing;
    }
    SetState(DropOffState::active);
    globalEvent->RaiseUnitResourceDropOffStartGlobal(
        *unit, {collector->ResourceTarget().instance, lastCollectedResourceType});

    // A type without data is still delivered, just without object, animation or sound. The earlier
    // object has to be hidden first: carryObject remembers a single one, and the old one would
    // otherwise stay visible.
    if (CollectableResourceData* data = DataOf(lastCollectedResourceType)) {
        HideCarryObject();
        carryObject = data->enableObject;
        if (carryObject) {
            carryObject->SetActive(true);
        }
        if (IAnimatorController* animator = unit->AnimatorController()) {
            animator->SetOverrideController(data->animatorOverrideController.Fetch());
        }
        audioMgr->StopSFX(unit->AudioSourceComponent());
        audioMgr->PlaySFX(unit->AudioSourceComponent(), data->enableAudio);
    }
    dropOffTarget->Move(unit, AddableUnitData(this, playerCommand, false, false));
    return ErrorMessage::none;
}

void DropOffSource::Unload() {
    if (!isReady) {
        return;
    }
    // Decided before the load is booked, so that listeners to the state change already learn
    // whether the unit returns to its resource.
    SetState(collector->HasTarget() ? DropOffState::goingBack : DropOffState::inactive);
    HideCarryObject();

    if (!unit->IsFree()) {
        // The keys are copied so that the map is not being iterated while the resource manager and
        // the global event run other code.
        std::vector<Ref<ResourceTypeInfo>> types;
        for (const auto& [type, amount] : collectedResources) {
            types.push_back(type);
        }
        for (const Ref<ResourceTypeInfo>& type : types) {
            int* carried = collectedResources.Find(type);
            if (!type || !carried || *carried == 0) {
                continue;
            }
            // The resource manager answers how much it did not take, and that part stays on the
            // unit. With a load of 8 and a rest of 3, the entry falls to 3, the sum falls by 5,
            // and the limit is reported with 3.
            const int load = *carried;
            const ResourceInput input{type, {load, 0}, false};
            const int rest = resourceMgr->UpdateResource(unit->FactionID(), input, true);
            *carried -= load - rest;
            collectedResourcesSum -= load - rest;
            if (rest >= 1) {
                ReportLimitReached(*type, rest);
            }
            // The event carries the whole load as it was offered, including a rest that was not
            // taken.
            globalEvent->RaiseUnitResourceDropOffCompleteGlobal(*unit, {input});
        }
    }
    if (IAnimatorController* animator = unit->AnimatorController()) {
        animator->ResetOverrideController();
    }
    DropOffUnloaded.Raise(*this);
    CollectedResourcesUpdated.Raise(*this);

    // Comes last, so the listeners above see the reduced load before the collector gets a target
    // again. A collector that had a target is given the same one; otherwise an idle unit goes back
    // to its last resource, if there still is one and dropOffOnTargetAvailable allows it.
    if (state == DropOffState::goingBack) {
        collector->SetTarget(TargetData<IEntity>(collector->ResourceTarget()), false);
    } else if (dropOffOnTargetAvailable && unit->IsIdle() && collector->LastResourceTarget().instance) {
        collector->SetTarget(TargetData<IEntity>(collector->LastResourceTarget()), false);
    }
}

} // namespace Warloom
