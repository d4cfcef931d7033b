/*
 * Sends an opponent's collectors to the resources it has chosen to gather. One tracker for each
 * resource type lists the targets and counts the faction's own workers on them through worker
 * events. On each timer tick, types with room for more collectors have their understaffed
 * resources filled through a unit regulator, idle units first. When no type has room the component
 * goes inactive, until a worker leaves or a new collector unit appears. Trackers are built in
 * OnPreInit and get their collector codes in OnPostInit.
 */
#include "warloom/opponent/NPCResourceCollector.h"

#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/opponent/NPCUnitRegulator.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Warloom {

namespace {

// A resource without a health component counts as alive.
bool IsDeadResource(const IResource& resource) {
    const IEntityHealth* health = resource.Health();
    return health && health->IsDead();
}

} // namespace

void NPCResourceTypeCollectionData::Describe(Engine::Class<NPCResourceTypeCollectionData>& type) {
    type.Field("type", &NPCResourceTypeCollectionData::type);
    type.Field("instanceCollectorsRatio", &NPCResourceTypeCollectionData::instanceCollectorsRatio);
    type.Field("maxCollectorsRatioRange", &NPCResourceTypeCollectionData::maxCollectorsRatioRange);
    type.Field("minCollectorsAmount", &NPCResourceTypeCollectionData::minCollectorsAmount);
}

// The faction manager must exist already, as it is dereferenced twice here. The faction's ID is
// kept by value for the worker tests.
NPCResourceTypeCollectionTracker::NPCResourceTypeCollectionTracker(const NPCResourceTypeCollectionData& data,
                                                                   IGameManager& gameMgr, INPCManager& npcMgr)
    : collectionData(data), collectorMonitor(gameMgr, *npcMgr.FactionMgr()),
      factionID(npcMgr.FactionMgr()->FactionID()) {}

// Other factions may work the same resource, so only units of this one are counted.
int NPCResourceTypeCollectionTracker::FactionWorkersOn(const IResource& resource) const {
    const IResourceWorkerManager* workers = resource.GetResourceWorkerMgr();
    if (!Engine::Exists(workers)) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(workers->Workers(), [this](const IUnit* unit) {
        return WarloomHelper::IsSameFaction(unit, factionID);
    }));
}

// Refusing a resource that is already listed keeps its workers from being counted twice and its
// events from being handled twice.
bool NPCResourceTypeCollectionTracker::AddResource(IResource* resource) {
    if (!WarloomHelper::IsValid(resource) ||
        std::find(resourceInstances.begin(), resourceInstances.end(), resource) != resourceInstances.end()) {
        return false;
    }
    resourceInstances.emplace_back(resource);
    if (IResourceWorkerManager* workers = resource->GetResourceWorkerMgr()) {
        workers->WorkerAdded.Subscribe(this, &NPCResourceTypeCollectionTracker::HandleWorkerAdded);
        workers->WorkerRemoved.Subscribe(this, &NPCResourceTypeCollectionTracker::HandleWorkerRemoved);
    }
    // The events report only later arrivals, so workers already there are added now: a total of 3
    // and a resource with 2 own workers give 5.
    collectorsAmount += FactionWorkersOn(*resource);
    return true;
}

void NPCResourceTypeCollectionTracker::Unsubscribe(IResource& resource) {
    if (IResourceWorkerManager* workers = resource.GetResourceWorkerMgr(); Engine::Exists(workers)) {
        workers->WorkerAdded.Unsubscribe(this, &NPCResourceTypeCollectionTracker::HandleWorkerAdded);
        workers->WorkerRemoved.Unsubscribe(this, &NPCResourceTypeCollectionTracker::HandleWorkerRemoved);
    }
}

bool NPCResourceTypeCollectionTracker::RemoveResource(IResource* resource) {
    const auto found = std::find(resourceInstances.begin(), resourceInstances.end(), resource);
    if (found == resourceInstances.end()) {
        return false;
    }
    resourceInstances.erase(found);
    if (Engine::Exists(resource)) {
        // Unsubscribing comes before the subtraction. Otherwise each of these workers would be
        // taken off a second time when it leaves.
        Unsubscribe(*resource);
        // Its workers leave only after it is gone from here: they stop counting now.
        SubtractCollectors(FactionWorkersOn(*resource));
    }
    return true;
}

void NPCResourceTypeCollectionTracker::RemoveDestroyed() {
    // A destroyed resource took its workers with it; what they counted cannot be read back.
    const auto destroyed = std::ranges::remove_if(
        resourceInstances, [](const Ref<IResource>& resource) { return !Engine::Exists(resource.Get()); });
    resourceInstances.erase(destroyed.begin(), destroyed.end());
}

// Shared by single departures and whole removals. The total never drops below zero, and the event
// is raised only when something was subtracted, so removing a resource nobody worked on wakes no
// one.
void NPCResourceTypeCollectionTracker::SubtractCollectors(int amount) {
    if (amount <= 0) {
        return;
    }
    collectorsAmount = std::max(0, collectorsAmount - amount);
    CollectorSlotFreed.Raise(*this);
}

// Below the minimum the answer is yes, whatever units exist. Above it, the share of available
// collectors decides: a ratio of 0.5 with 10 available lets a fifth collector in at 4, but refuses
// at 5. The ratio is drawn at each call, so the cap can shift from tick to tick.
bool NPCResourceTypeCollectionTracker::CanAddCollector(int availableCollectorsAmount) const {
    if (collectorsAmount < collectionData.minCollectorsAmount) {
        return true;
    }
    return collectionData.maxCollectorsRatioRange.RandomValue() *
               static_cast<float>(availableCollectorsAmount) >
           static_cast<float>(collectorsAmount);
}

// The product is cut down to a whole number and raised to at least 1: a ratio of 0.5 on 5 places
// gives 2, and a resource with no worker manager still gives 1.
int NPCResourceTypeCollectionTracker::GetTargetCollectorsAmount(const IResource& resource) const {
    const IResourceWorkerManager* workers = resource.GetResourceWorkerMgr();
    const int maxAmount = workers ? workers->MaxAmount() : 0;
    return std::max(1, static_cast<int>(collectionData.instanceCollectorsRatio.RandomValue() *
                                        static_cast<float>(maxAmount)));
}

// Leaves the list and the total as they are and raises no CollectorSlotFreed; it only ends the
// subscriptions and the monitor.
void NPCResourceTypeCollectionTracker::Disable() {
    collectorMonitor.Disable();
    for (const Ref<IResource>& resource : std::vector(resourceInstances)) {
        if (Engine::Exists(resource.Get())) {
            Unsubscribe(*resource);
        }
    }
}

void NPCResourceTypeCollectionTracker::HandleWorkerAdded(IEntity& /*resource*/,
                                                         const EntityEventArgs<IUnit>& args) {
    if (WarloomHelper::IsSameFaction(args.entity.Get(), factionID)) {
        ++collectorsAmount;
    }
}

void NPCResourceTypeCollectionTracker::HandleWorkerRemoved(IEntity& /*resource*/,
                                                           const EntityEventArgs<IUnit>& args) {
    if (WarloomHelper::IsSameFaction(args.entity.Get(), factionID)) {
        // Goes through SubtractCollectors rather than a plain decrement, so that the freed place
        // also wakes the collector component.
        SubtractCollectors(1);
    }
}

void NPCResourceCollector::Describe(Engine::Class<NPCResourceCollector>& type) {
    type.Base<NPCComponentBase>();
    type.Field("collectors", &NPCResourceCollector::collectors);
    type.Field("collectionData", &NPCResourceCollector::collectionData);
    type.Field("collectionTimerRange", &NPCResourceCollector::collectionTimerRange);
    type.Field("enforceMinCollectorsTimerTicks", &NPCResourceCollector::enforceMinCollectorsTimerTicks);
    type.Field("collectOnDemand", &NPCResourceCollector::collectOnDemand);
}

void NPCResourceCollector::OnPreInit() {
    npcUnitCreator = npcMgr->GetNPCComponent<INPCUnitCreator>();
    collectionTrackers.clear();
    collectionTimer = TimeModifiedTimer(collectionTimerRange);
    collectionTimerTicks = 0;
    for (const NPCResourceTypeCollectionData& data : collectionData) {
        // An element without a type gets no tracker. OnPostInit and the log code dereference the
        // type of each tracker and rely on this.
        if (!data.type) {
            ReportConfiguration(
                "The field 'Collection Data' has element(s) where the resource type 'Type' is not assigned!");
            continue;
        }
        // FindTracker answers with the first match, so a second tracker for the same type would
        // never receive a resource.
        if (FindTracker(data.type)) {
            ReportConfiguration(Format(
                "The field 'Collection Data' has more than one element for the resource type '{0}'; only the "
                "first is used!",
                data.type->Key()));
            continue;
        }
        auto& tracker = collectionTrackers.emplace_back(
            std::make_unique<NPCResourceTypeCollectionTracker>(data, *gameMgr, *npcMgr));
        tracker->CollectorSlotFreed.Subscribe(this, &NPCResourceCollector::HandleCollectorSlotFreed);
    }
}

void NPCResourceCollector::OnPostInit() {
    // Must come before the loop, because ActivateCollectorRegulator may switch the component off
    // again.
    SetActive(true);
    for (const auto& tracker : collectionTrackers) {
        ActivateCollectorRegulator(*tracker->CollectionData().type, tracker->CollectorMonitor());
    }
    globalEvent->UnitInitiatedGlobal.Subscribe(this, &NPCResourceCollector::HandleUnitInitiated);
    globalEvent->ResourceDeadGlobal.Subscribe(this, &NPCResourceCollector::HandleResourceDead);
}

// Fills the monitor with the codes of those configured units that can gather this type and for
// which a regulator could be activated. These codes later decide which units are counted as
// available and which are sent.
void NPCResourceCollector::ActivateCollectorRegulator(const ResourceTypeInfo& type,
                                                      NPCActiveRegulatorMonitor& monitor) {
    for (const Ref<SceneObject>& element : std::vector(collectors)) {
        IUnit* unit = element ? element->GetComponent<IUnit>() : nullptr;
        if (!unit) {
            ReportConfiguration("'Collectors' field has some unassigned elements.");
            return;
        }
        const auto* collector =
            element->GetComponentInChildren<IResourceCollector>(Engine::Inactive::include);
        if (!collector) {
            ReportConfiguration(
                "'Collectors' field has some assigned units with no component that implements "
                "'IResourceCollector' interface attached to them.");
            return;
        }
        if (collector->IsResourceTypeCollectable(&type) && npcUnitCreator) {
            if (const NPCUnitRegulator* regulator = npcUnitCreator->ActivateUnitRegulator(unit)) {
                monitor.AddCode(regulator->Code());
            }
        }
    }
    // With no codes, AvailableCollectors adds up to 0 for this type, so the ratio could never call
    // for a collector.
    if (monitor.Count() == 0) {
        ReportConfiguration(
            Format("No resource collector regulators have been assigned for resource type '{0}'!",
                   type.Key()),
            LoggingType::warning);
        SetActive(false);
    }
}

// A null type matches no tracker, and a type without collection data gives null. Callers take that
// as a type this opponent does not gather.
NPCResourceTypeCollectionTracker* NPCResourceCollector::FindTracker(const ResourceTypeInfo* type) const {
    const auto found = std::ranges::find_if(collectionTrackers, [type](const auto& tracker) {
        return type && tracker->CollectionData().type.Get() == type;
    });
    return found == collectionTrackers.end() ? nullptr : found->get();
}

void NPCResourceCollector::AddResourceToCollect(IResource* resource) {
    if (!WarloomHelper::IsValid(resource)) {
        return;
    }
    // Resources of a type without a tracker are passed over silently.
    if (NPCResourceTypeCollectionTracker* tracker = FindTracker(resource->ResourceType())) {
        tracker->AddResource(resource);
        LogEvent(Format("{0} added as collection target!", resource->Code()));
    }
}

void NPCResourceCollector::RemoveResourceToCollect(IResource* resource) {
    if (!WarloomHelper::IsValid(resource)) {
        return;
    }
    if (NPCResourceTypeCollectionTracker* tracker = FindTracker(resource->ResourceType())) {
        tracker->RemoveResource(resource);
        LogEvent(Format("{0} removed as collection target!", resource->Code()));
    }
}

void NPCResourceCollector::HandleCollectorSlotFreed() {
    SetActive(true);
}

void NPCResourceCollector::HandleUnitInitiated(IUnit& unit) {
    // A new collector raises the number available, which can lift the ratio's cap for a type that
    // was full, so the next ticks have to look again.
    if (WarloomHelper::IsSameFaction(&unit, FactionID()) && Engine::Exists(unit.CollectorComponent())) {
        SetActive(true);
    }
}

void NPCResourceCollector::HandleResourceDead(IResource& resource) {
    RemoveResourceToCollect(&resource);
}

// Adds up whole regulator counts, busy units included and pending ones not: two codes with 4 and 3
// units give 7. The maximum ratio is therefore a share of all such collectors, not of the idle
// ones.
int NPCResourceCollector::AvailableCollectors(NPCResourceTypeCollectionTracker& tracker) const {
    int available = 0;
    for (const std::string& code : tracker.CollectorMonitor().AllCodes()) {
        if (const NPCUnitRegulator* regulator =
                npcUnitCreator ? npcUnitCreator->GetActiveUnitRegulator(code) : nullptr) {
            available += regulator->Count();
        }
    }
    return available;
}

void NPCResourceCollector::OnActiveUpdate() {
    if (!collectionTimer.ModifiedDecrease()) {
        return;
    }
    collectionTimer.Reload(collectionTimerRange);
    bool forcedTick = false;
    // Every so many ticks one is forced: with a setting of 3, the first two are plain and the
    // third may pull busy units. A setting of 0 never matches, as the first value compared is 1.
    if (++collectionTimerTicks == enforceMinCollectorsTimerTicks) {
        collectionTimerTicks = 0;
        forcedTick = true;
    }
    // Assumes there is nothing left to do, and any type with room turns it on again below.
    // Switching off before the walk matters: a place freed during it switches the component on,
    // and that must not be overwritten.
    SetActive(false);
    // Walks a copied list of pointers. The trackers live on the heap, so these pointers hold even
    // if the owning vector grows meanwhile.
    for (NPCResourceTypeCollectionTracker* tracker : [this] {
             std::vector<NPCResourceTypeCollectionTracker*> all;
             all.reserve(collectionTrackers.size());
             for (const auto& owned : collectionTrackers) {
                 all.push_back(owned.get());
             }
             return all;
         }()) {
        // Dropping destroyed resources first keeps them out of the walk below.
        tracker->RemoveDestroyed();
        if (!tracker->CanAddCollector(AvailableCollectors(*tracker))) {
            continue;
        }
        // Room for one more keeps the component active even if no unit can be sent in this tick,
        // so the next tick tries again.
        SetActive(true);
        // Orders change who works where: walk a copy.
        for (const Ref<IResource>& resource : std::vector(tracker->ResourceInstances())) {
            const IResourceWorkerManager* workers =
                Engine::Exists(resource.Get()) ? resource->GetResourceWorkerMgr() : nullptr;
            if (!workers) {
                continue;
            }
            const int target = tracker->GetTargetCollectorsAmount(*resource);
            if (workers->Amount() < target) {
                int assigned = 0;
                // Busy units may be pulled only on a forced tick and only while the type is short
                // of its minimum. Otherwise the request makes do with idle ones.
                OnResourceCollectionRequestInternal(resource.Get(), target, assigned,
                                                    forcedTick && !tracker->IsMinAmountReached());
            }
        }
    }
}

void NPCResourceCollector::OnResourceCollectionRequest(IResource* resource, int targetCollectorsAmount,
                                                       int& assignedCollectors, bool force) {
    // Set before the check, so a refused request reports 0 rather than whatever the caller had
    // stored.
    assignedCollectors = 0;
    if (collectOnDemand) {
        OnResourceCollectionRequestInternal(resource, targetCollectorsAmount, assignedCollectors, force);
    } else if (WarloomHelper::IsValid(resource)) {
        LogEvent(Format("{0}: Unable to collect on demand!", resource->Code()));
    }
}

// Tells whether a busy collector can leave its present resource without taking that type below its
// minimum. With a minimum of 2, one of 3 collectors may go and one of 2 may not. A unit with no
// current resource answers false.
bool NPCResourceCollector::CanPullAway(const IUnit& unit) const {
    const IResourceCollector* collector = unit.CollectorComponent();
    const IResource* current = collector ? collector->ResourceTarget().instance.Get() : nullptr;
    if (!Engine::Exists(current)) {
        return false;
    }
    // A collector on a type that is not gathered here is left alone.
    const NPCResourceTypeCollectionTracker* tracker = FindTracker(current->ResourceType());
    return tracker && tracker->CollectorsAmount() - 1 >= tracker->CollectionData().minCollectorsAmount;
}

void NPCResourceCollector::OnResourceCollectionRequestInternal(IResource* resource,
                                                               int targetCollectorsAmount,
                                                               int& assignedCollectors, bool force) {
    assignedCollectors = 0;
    if (!WarloomHelper::IsValid(resource)) {
        return;
    }
    NPCResourceTypeCollectionTracker* tracker = FindTracker(resource->ResourceType());
    const bool isDead = IsDeadResource(*resource);
    if (isDead || !tracker) {
        LogEvent(Format("{0}: Unable to collect resource! Resource empty? {1}", resource->Code(),
                        isDead ? "True" : "False"));
        return;
    }
    const IResourceWorkerManager* workers = resource->GetResourceWorkerMgr();
    // A target of 4 with 1 worker present asks for 3. At zero or below, SendIdleFirst sends
    // nobody.
    const int missingAmount = targetCollectorsAmount - (workers ? workers->Amount() : 0);
    // One code is drawn for each request, so a single request uses one kind of collector even
    // where several can gather this type.
    const NPCUnitRegulator* regulator =
        npcUnitCreator ? npcUnitCreator->GetActiveUnitRegulator(tracker->CollectorMonitor().RandomCode())
                       : nullptr;
    if (!regulator) {
        LogEvent(Format("{0}: Unable to find valid unit regulator for collector unit!", resource->Code()));
        return;
    }
    assignedCollectors = regulator->SendIdleFirst(resource, missingAmount, [&](IUnit& unit) {
        // A collector type may have been upgraded into a unit that cannot gather.
        IResourceCollector* collector = unit.CollectorComponent();
        // A unit already assigned to this resource is passed over, so it does not use up one of
        // the missing places.
        if (!Engine::Exists(collector) || collector->ResourceTarget().instance.Get() == resource) {
            return false;
        }
        // A unit sent in this walk is idle until it sets off: it counts as busy, or the next resource would
        // take it back.
        const bool isIdle = unit.IsIdle() && !collector->HasTarget();
        if (!isIdle && !(force && CanPullAway(unit))) {
            return false;
        }
        collector->SetTarget(TargetData<IEntity>(resource), true);
        return true;
    });
    LogEvent(Format("{0}: Sent {1}/{2} collectors to gather resource!", resource->Code(), assignedCollectors,
                    missingAmount));
}

void NPCResourceCollector::OnDestroyed() {
    globalEvent->UnitInitiatedGlobal.Unsubscribe(this, &NPCResourceCollector::HandleUnitInitiated);
    globalEvent->ResourceDeadGlobal.Unsubscribe(this, &NPCResourceCollector::HandleResourceDead);
    // Listening to the trackers ends before they are disabled, and each tracker then lets go of
    // the resources it still watches.
    for (const auto& tracker : collectionTrackers) {
        tracker->CollectorSlotFreed.Unsubscribe(this, &NPCResourceCollector::HandleCollectorSlotFreed);
        tracker->Disable();
    }
}

void NPCResourceCollector::UpdateActiveLogs() {
    activeLogs.clear();
    for (const auto& tracker : collectionTrackers) {
        std::string targets;
        // Destroyed resources can stay listed until the next tick clears them, so each is tested
        // before its name is read.
        for (const Ref<IResource>& resource : tracker->ResourceInstances()) {
            if (Engine::Exists(resource.Get())) {
                targets += (targets.empty() ? "" : ", ") + resource->Object().Name();
            }
        }
        activeLogs.push_back(Format("{0}: {1} collectors on {2}", tracker->CollectionData().type->Key(),
                                    tracker->CollectorsAmount(), targets));
    }
}

} // namespace Warloom
