/*
 * Keeps one faction's queue of building placements, from accepting a task until its ghost is
 * cancelled or becomes a placed building. Add checks a task, creates its placement instance,
 * reserves resources and queues it. Stopping and completing both end in Remove, which gives the
 * reservation back and lets the next entry start. The front of the queue is the current placement,
 * the one that CanComplete and Complete work on. Init has to run first, since the rest relies on
 * the services and the slot it stores.
 */
#include "warloom/construction/placement/BuildingPlacementHandlerBase.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

void BuildingPlacementHandlerBase::Describe(Engine::Class<BuildingPlacementHandlerBase>& type) {
    type.Field("reservePlacementResources", &BuildingPlacementHandlerBase::reservePlacementResources);
}

// OnInit comes last, so a subclass finds the services and the slot in place and the reset already
// announced.
void BuildingPlacementHandlerBase::Init(IGameManager& manager, IFactionSlot& slot) {
    gameMgr = &manager;
    factionSlot = &slot;
    resourceMgr = manager.GetService<IResourceManager>();
    buildingMgr = manager.GetService<IBuildingManager>();
    globalEvent = manager.GetService<IGlobalEventPublisher>();
    selector = manager.GetService<ISelector>();
    playerMsgHandler = manager.GetService<IPlayerMessageHandler>();
    ResetProperties();
    OnInit();
}

// Runs at Init and after each removal. While entries remain, OnStart is called and the selector
// stays locked; only an empty queue raises the reset event and gives up the lock taken in Enqueue.
void BuildingPlacementHandlerBase::ResetProperties() {
    if (!queue.empty()) {
        OnStart();
        return;
    }
    globalEvent->RaiseBuildingPlacementResetGlobal(*this);
    if (selector && WarloomHelper::IsLocalPlayerFaction(factionSlot)) {
        selector->Unlock(*buildingMgr);
    }
}

void BuildingPlacementHandlerBase::OnUpdate() {
    // Inactive covers both an empty queue and a front entry that is itself no longer active.
    if (IsActive()) {
        OnActiveUpdate();
    } else {
        OnInactiveUpdate();
    }
}

ErrorMessage BuildingPlacementHandlerBase::CanAdd(IBuildingPlacementTask& task,
                                                  const BuildingPlacementOptions& /*options*/) {
    // The task's own refusal goes first, so a task that fails both checks reports its own reason
    // and not the faction mismatch.
    if (const ErrorMessage refusal = task.CanStart(); refusal != ErrorMessage::none) {
        return refusal;
    }
    return task.FactionID() == factionSlot->ID() ? ErrorMessage::none : ErrorMessage::factionMismatch;
}

ErrorMessage BuildingPlacementHandlerBase::Add(IBuildingPlacementTask& task,
                                               const BuildingPlacementOptions& options) {
    ErrorMessage result = CanAdd(task, options);
    if (result == ErrorMessage::none) {
        result = Enqueue(task, options);
    }
    // Refusals from CanAdd and from Enqueue meet here, so OnAdded hears of either with a null
    // instance. On success Enqueue has already called it with the real one.
    if (result != ErrorMessage::none) {
        if (WarloomHelper::IsLocalPlayerFaction(factionSlot)) {
            playerMsgHandler->OnErrorMessage({.message = result, .source = task.TargetObject()});
        }
        OnAdded(result, nullptr, task, options);
    }
    return result;
}

ErrorMessage BuildingPlacementHandlerBase::Enqueue(IBuildingPlacementTask& task,
                                                   const BuildingPlacementOptions& options) {
    // The task is started before its instance exists, which is why the failure branch below has to
    // cancel it again.
    task.OnStart();
    IBuilding* original = task.TargetObject();
    // The rotation in the options wins if it is flagged as set or if there is no target to copy
    // from; otherwise the ghost takes over the target's rotation.
    const Quaternion rotation =
        options.setInitialRotation || !original ? options.initialRotation : original->Object().Rotation();
    IBuilding* instance = buildingMgr->CreatePlacementBuilding(
        original, rotation, {{{.factionID = factionSlot->ID()}}, options.initialCenter});
    // A ghost without a placer could never be judged. Nothing is reserved or queued yet, so
    // destroying the instance and cancelling the task undoes everything.
    if (!instance || !instance->PlacerComponent()) {
        Engine::Destroy(instance ? &instance->Object() : nullptr);
        task.OnCancel();
        return ErrorMessage::invalid;
    }

    // The amounts are kept with the entry, so what is released later is what was reserved here.
    // With reservation switched off the list is empty.
    const Queued placement{{&task, options, instance},
                           reservePlacementResources ? task.RequiredResources()
                                                     : std::vector<ResourceInput>()};
    resourceMgr->UpdateReserveResources(placement.reservation, factionSlot->ID());
    queue.push_back(placement);
    OnAdded(ErrorMessage::none, instance, task, options);
    PlacementAdded.Raise(*this, placement);
    if (selector && WarloomHelper::IsLocalPlayerFaction(factionSlot)) {
        selector->Lock(*buildingMgr);
    }
    instance->PlacerComponent()->OnPlacementStart({});
    globalEvent->RaiseBuildingPlacementStartGlobal(*instance);
    // A size of 1 means this entry is the front and starts at once. Added behind two others it
    // makes the size 3 and waits for ResetProperties to start it.
    if (queue.size() == 1) {
        OnStart();
    }
    return ErrorMessage::none;
}

bool BuildingPlacementHandlerBase::Stop(int queueIndex) {
    if (!IsActive() || !WarloomHelper::IsValidIndex(queueIndex, queue)) {
        return false;
    }
    Remove(queueIndex, true);
    return true;
}

bool BuildingPlacementHandlerBase::StopAll() {
    StopOnCondition([](const PendingPlacementData&) { return true; });
    return true;
}

// The index stays put after a removal because the next entry slides into its place. With A, B and
// C queued and only A and B matching, index 0 removes A, then B, then passes C. Where Stop
// refuses, Remove is called directly, so the loop cannot hang on that entry.
void BuildingPlacementHandlerBase::StopOnCondition(
    const std::function<bool(const PendingPlacementData&)>& condition) {
    for (int index = 0; index < Count();) {
        if (!condition(queue[index])) {
            ++index;
        } else if (!Stop(index)) {
            Remove(index, true);
        }
    }
}

void BuildingPlacementHandlerBase::Remove(int queueIndex, bool isCancelled) {
    // A copy, because the callbacks below may change the queue and would leave a reference
    // dangling.
    const Queued placement = queue[queueIndex];
    // The entry's list is emptied before the release call is made, so a nested removal of the same
    // entry has nothing left to release twice.
    resourceMgr->ReleaseResources(std::exchange(queue[queueIndex].reservation, {}), factionSlot->ID());
    if (isCancelled && placement.task) {
        placement.task->OnCancel();
    }
    if (IBuilding* instance = placement.instance) {
        instance->Health()->DestroyLocal(false, nullptr);
        globalEvent->RaiseBuildingPlacementStopGlobal(*instance);
        if (IBuildingPlacer* placer = instance->PlacerComponent()) {
            placer->OnPlacementStop({});
        }
    }
    // By its instance, not its index: what ran above may have changed the queue.
    std::erase_if(queue, [&](const Queued& other) { return other.instance == placement.instance; });
    // By now the entry is out of the queue, so the hook and the listeners see the queue without it
    // and get the details from the copy. Starting the next placement comes last.
    OnStop();
    PlacementStopped.Raise(*this, placement);
    ResetProperties();
}

ErrorMessage BuildingPlacementHandlerBase::CanComplete() {
    if (!IsActive() || !queue.front().task) {
        return ErrorMessage::invalid;
    }
    const Queued placement = queue.front();
    if (const IBuildingPlacer& placer = *placement.instance->PlacerComponent(); !placer.CanPlace()) {
        return placer.CanPlaceError();
    }
    // Its own reservation must not count against it.
    resourceMgr->ReleaseResources(placement.reservation, factionSlot->ID());
    const ErrorMessage result = placement.task->CanComplete();
    // Reserved again whatever the verdict, so asking changes nothing for the caller. After a
    // successful completion it is Remove that finally frees the amounts.
    resourceMgr->UpdateReserveResources(placement.reservation, factionSlot->ID());
    return result;
}

bool BuildingPlacementHandlerBase::Complete() {
    if (const ErrorMessage refusal = CanComplete(); refusal != ErrorMessage::none) {
        OnComplete(refusal, {});
        return false;
    }
    // Copied because the task and the building manager run before the entry is removed, and either
    // may change the queue.
    const PendingPlacementData placement = Current();
    IBuilding& instance = *placement.instance;
    IBuildingPlacer& placer = *instance.PlacerComponent();
    // Has to precede the creation of the building, since the base version moves the faction's own
    // units off the spot.
    const bool playerCommand = PrepareCompletion(placer);
    placement.task->OnComplete();

    // Code, position and rotation are read while the ghost still stands; Remove destroys it before
    // OnComplete receives them.
    const CompletedPlacementData completed{instance.Code(), placement.task, instance.Object().Position(),
                                           instance.Object().Rotation()};
    const InitBuildingParameters parameters{
        {{.factionID = factionSlot->ID(), .playerCommand = playerCommand}, true}, placer.PlacementCenter()};
    buildingMgr->CreatePlacedBuilding(instance, completed.position, completed.rotation, parameters);

    // Looked up again, since the calls above may have shifted the entry or removed it. Removing
    // with false keeps OnCancel from following the task's OnComplete.
    const int index = WarloomHelper::FindIndex(
        queue, [&](const Queued& other) { return other.instance == placement.instance; });
    if (index >= 0) {
        Remove(index, false);
    }
    OnComplete(ErrorMessage::none, completed);
    return true;
}

bool BuildingPlacementHandlerBase::PrepareCompletion(IBuildingPlacer& placer) {
    placer.OnPlacementPreComplete();
    return true;
}

// Only the local player's faction counts as giving a command here, while the base version answers
// true for any faction.
bool BuildingPlacementHandlerComponentBase::PrepareCompletion(IBuildingPlacer& /*placer*/) {
    return WarloomHelper::IsLocalPlayerFaction(GetFactionSlot());
}

} // namespace Warloom
