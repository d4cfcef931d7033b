/*
 * Follows the creators that can make one unit code, launches their tasks, and keeps the pending
 * count and the reserved resources in step with those tasks. The constructor takes in existing
 * units and creators, subscribes to later changes, and derives a target from population capacity.
 * Create only launches: the counting happens in HandleUnitCreatorPendingTaskAction when the
 * creator reports the task, so Create judges success by the pending count. A counted task's
 * reservation is returned through Release, whether the task ends, its creator is lost or the
 * regulator is disabled. Audit checks these records against the real queues.
 */
#include "warloom/opponent/NPCUnitRegulator.h"

#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IEntityComponentTaskInput.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/opponent/NPCLedger.h"
#include "warloom/opponent/contracts/INPCEntityComponentTracker.h"
#include "warloom/opponent/contracts/INPCResourceManager.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Warloom {

void NPCUnitRegulatorData::Describe(Engine::Class<NPCUnitRegulatorData>& type) {
    type.Base<NPCRegulatorData>();
    type.Field("ratioRange", &NPCUnitRegulatorData::ratioRange);
}

void NPCUnitRegulatorDataInput::InputElement::Describe(Engine::Class<InputElement>& type) {
    type.Field("regulatorData", &InputElement::regulatorData);
    type.Field("factionTypes", &InputElement::factionTypes);
    type.Field("npcTypes", &InputElement::npcTypes);
}

void NPCUnitRegulatorDataInput::Describe(Engine::Class<NPCUnitRegulatorDataInput>& type) {
    type.Base<Engine::Component>();
    type.Field("allTypes", &NPCUnitRegulatorDataInput::allTypes);
    type.Field("typeSpecific", &NPCUnitRegulatorDataInput::typeSpecific);
}

// Order matters, as the first matching element decides. A matching element without data yields
// null and does not fall through to the data for all types; NPCUnitCreator then uses its default.
NPCUnitRegulatorData* NPCUnitRegulatorDataInput::GetFiltered(const FactionTypeInfo* factionType,
                                                             const NPCType* npcType) const {
    for (const InputElement& element : typeSpecific) {
        if (element.factionTypes.IsValidTarget(factionType) && element.npcTypes.IsValidTarget(npcType)) {
            return element.regulatorData;
        }
    }
    return allTypes;
}

// The ratio is drawn at random once, here, and reused for each later capacity change, so the
// target does not jump between updates.
NPCUnitRegulator::NPCUnitRegulator(const NPCUnitRegulatorData& data, IUnit& unitTemplate,
                                   IGameManager& gameMgr, INPCManager& npcMgr)
    : NPCRegulator(data, unitTemplate, gameMgr, npcMgr), data(&data), ratio(data.Ratio()),
      npcUnitCreator(npcMgr.GetNPCComponent<INPCUnitCreator>()),
      npcResourceMgr(npcMgr.GetNPCComponent<INPCResourceManager>()),
      resourceMgr(gameMgr.GetService<IResourceManager>()) {
    for (const Ref<IUnit>& unit : factionMgr->Units()) {
        AddExisting(unit.Get());
    }
    if (auto* tracker = npcMgr.GetNPCComponent<INPCEntityComponentTracker>()) {
        unitCreatorTracker = tracker->UnitCreatorTracker();
    }
    if (unitCreatorTracker) {
        // Creators that already exist are added by hand, since the subscriptions below only tell
        // of later changes. The copy protects the loop if the tracker's list changes meanwhile.
        for (const Ref<IUnitCreator>& creator : std::vector(unitCreatorTracker->Components())) {
            AddUnitCreator(creator.Get());
        }
        unitCreatorTracker->ComponentAdded.Subscribe(this, &NPCUnitRegulator::HandleCreatorAdded);
        unitCreatorTracker->ComponentUpdated.Subscribe(this, &NPCUnitRegulator::HandleCreatorUpdated);
        unitCreatorTracker->ComponentRemoved.Subscribe(this, &NPCUnitRegulator::HandleCreatorRemoved);
    }
    globalEvent->UnitInitiatedGlobal.Subscribe(this, &NPCUnitRegulator::HandleUnitInitiated);
    const ResourceTypeInfo* population = npcUnitCreator ? npcUnitCreator->PopulationResource() : nullptr;
    const IFactionSlotResourceManager* resources = resourceMgr->FactionResources(factionMgr->FactionID());
    if (population && resources) {
        populationHandler = resources->FindHandler(population);
    }
    if (populationHandler) {
        // The cast drops the fraction: a capacity of 50 at a ratio of 0.15 gives 7.5 and so a
        // target of 7, while a capacity of 5 at 0.1 gives 0.
        UpdateTargetCount(static_cast<int>(static_cast<float>(populationHandler->Capacity()) * ratio));
        populationHandler->FactionResourceAmountUpdated.Subscribe(
            this, &NPCUnitRegulator::HandlePopulationResourceAmountUpdated);
    }
}

// Returns a fresh list, which lets Create keep iterating while launch events change the creators.
// Entries whose component is gone are left out, so it can be shorter than CreatorsCount.
std::vector<IUnitCreator*> NPCUnitRegulator::Creators() const {
    std::vector<IUnitCreator*> components;
    for (const Creator& creator : creators) {
        if (creator.component) {
            components.push_back(creator.component.Get());
        }
    }
    return components;
}

// True only when the whole amount was launched. With an amount of 3, 1 task pending and a limit of
// 3, two launches succeed, the amount ends at 1 and the result is false. Unmet faction
// requirements leave the amount untouched.
bool NPCUnitRegulator::Create(int& amount) {
    if (!WarloomHelper::TestFactionEntityRequirements(data->FactionEntityRequirements(), factionMgr.Get())) {
        return false;
    }
    for (IUnitCreator* creator : Creators()) {
        if (!Engine::Exists(creator) || !creator->IsActive()) {
            continue;
        }
        while (CurrPendingAmount() < MaxPendingAmount()) {
            // Looked up on each pass, because the previous launch may have removed this creator or
            // changed its task index.
            const Creator* entry = FindCreator(creator);
            if (!entry) {
                break;
            }
            const int taskID = entry->taskID;
            const int pendingBefore = CurrPendingAmount();
            const ErrorMessage result = creator->LaunchTaskAction(taskID, false);
            // The launch raises events that can end with this regulator being retired; it must
            // then stop without touching its creators or counts.
            if (!Exists()) {
                return false;
            }
            // A shortage ends the whole call, while other errors only move on to the next creator.
            // The creator and the index are checked again because the launch may have changed
            // both.
            if (result == ErrorMessage::taskMissingResourceRequirements) {
                if (npcResourceMgr && Engine::Exists(creator) &&
                    WarloomHelper::IsValidIndex(taskID, creator->Tasks())) {
                    npcResourceMgr->OnIncreaseMissingResourceRequest(
                        creator->Tasks()[taskID]->RequiredResources());
                }
                return false;
            }
            // A launch that its queue dropped counts nothing, and this creator can take no more for now.
            if (result != ErrorMessage::none || CurrPendingAmount() <= pendingBefore) {
                break;
            }
            if (--amount <= 0) {
                return true;
            }
        }
        // The limit covers all creators together, so once it is reached the remaining ones need
        // not be tried.
        if (CurrPendingAmount() >= MaxPendingAmount()) {
            return false;
        }
    }
    return false;
}

NPCUnitRegulator::Creator* NPCUnitRegulator::FindCreator(const IUnitCreator* creator) {
    const auto found =
        std::ranges::find_if(creators, [&](const Creator& entry) { return entry.component == creator; });
    return found == creators.end() ? nullptr : &*found;
}

// Ignoring a creator that is already listed keeps it to one entry and one subscription; a second
// would handle each task event twice.
void NPCUnitRegulator::AddUnitCreator(IUnitCreator* creator) {
    if (!WarloomHelper::IsValid(creator) ||
        !WarloomHelper::IsFriendlyFaction(creator->GetEntity(), factionMgr->FactionID()) ||
        FindCreator(creator)) {
        return;
    }
    const int taskID = creator->FindTaskIndex(Code());
    // A negative index means that the creator has no task for this code. It is not remembered, but
    // a later update event tries it again.
    if (taskID < 0) {
        return;
    }
    creators.push_back({creator, taskID, {}});
    creator->PendingTaskAction.Subscribe(this, &NPCUnitRegulator::HandleUnitCreatorPendingTaskAction);
}

void NPCUnitRegulator::RemoveUnitCreator(IUnitCreator* creator) {
    const auto found =
        std::ranges::find_if(creators, [&](const Creator& entry) { return entry.component == creator; });
    if (found == creators.end()) {
        return;
    }
    // The entry is moved out and erased before Settle, whose events may change the vector and
    // would leave a reference into it dangling. Unsubscribing first keeps later events of the lost
    // creator from reaching this regulator.
    Creator removed = std::move(*found);
    creators.erase(found);
    if (Engine::Exists(creator)) {
        creator->PendingTaskAction.Unsubscribe(this, &NPCUnitRegulator::HandleUnitCreatorPendingTaskAction);
    }
    Settle(removed);
}

// Closes the tasks of a creator that is no longer followed, since their completed or cancelled
// events will not arrive. Each one returns its reservation and lowers the pending amount by one.
void NPCUnitRegulator::Settle(Creator& creator) {
    for (CountedTask& task : std::exchange(creator.counted, {})) {
        Release(task);
        RaiseAmountUpdated(0, -1);
        if (!Exists()) {
            return;
        }
    }
}

// The flag makes a second call harmless: a task released at preCompleted passes through here again
// at completed, and its resources must not be given back twice.
void NPCUnitRegulator::Release(CountedTask& task) {
    if (!std::exchange(task.released, true)) {
        resourceMgr->ReleaseResources(task.resources, factionMgr->FactionID());
    }
}

// Returns the reservations but raises no amount updates, unlike Settle. Tasks of a creator that
// has vanished are released too; only the unsubscribing needs a live component.
void NPCUnitRegulator::OnDisabled() {
    for (Creator& creator : creators) {
        if (creator.component) {
            creator.component->PendingTaskAction.Unsubscribe(
                this, &NPCUnitRegulator::HandleUnitCreatorPendingTaskAction);
        }
        for (CountedTask& task : std::exchange(creator.counted, {})) {
            Release(task);
        }
    }
    creators.clear();
}

std::ptrdiff_t NPCUnitRegulator::QueuedCount(const Creator& creator) const {
    const IPendingTasksHandler* queue = creator.component && creator.component->GetEntity()
                                            ? creator.component->GetEntity()->GetPendingTasksHandler()
                                            : nullptr;
    if (!queue) {
        return 0;
    }
    // The queue belongs to the entity and can hold tasks of its other components or for other
    // units, so both the source component and the task index must match.
    return std::ranges::count_if(queue->Queue(), [&](const PendingTask& task) {
        return task.sourceComponent == creator.component.Get() && task.sourceTaskInput &&
               task.sourceTaskInput->ID() == creator.taskID;
    });
}

void NPCUnitRegulator::Audit(NPCLedger& ledger) const {
    const std::string who = Format("[Faction {0}] {1}", factionMgr->FactionID(), Code());
    std::size_t counted = 0;
    for (const Creator& creator : creators) {
        counted += creator.counted.size();
        // Only an excess is an error: 3 counted tasks against 2 queued ones are reported, while 2
        // against 3 pass.
        if (std::cmp_greater(creator.counted.size(), QueuedCount(creator))) {
            ledger.Report(Format("{0}: counts {1} tasks of a creator whose queue holds {2}", who,
                                 creator.counted.size(), QueuedCount(creator)));
        }
        for (const CountedTask& task : creator.counted) {
            // A released task still counts as pending but holds nothing back, so it adds to the
            // count and not to the ledger's reserves.
            if (!task.released) {
                ledger.Reserve(task.resources);
            }
        }
    }
    if (std::cmp_not_equal(counted, CurrPendingAmount())) {
        ledger.Report(Format("{0}: {1} pending, but {2} counted tasks", who, CurrPendingAmount(), counted));
    }
}

void NPCUnitRegulator::HandleUnitCreatorPendingTaskAction(IPendingTaskEntityComponent& sender,
                                                          const PendingTaskEventArgs& args) {
    Creator* creator = FindCreator(As<IUnitCreator>(&sender));
    const IEntityComponentTaskInput* input = args.data.sourceTaskInput.Get();
    // A creator reports all its tasks through one event; those for other units stop here.
    if (!creator || !input || input->ID() != creator->taskID) {
        return;
    }
    const IEntity* unit = input->Object() ? input->Object()->GetComponent<IUnit>() : nullptr;
    // The oldest counted task is the one that the queue reports on; one whose time is up comes first.
    const auto settled = [&]() -> std::optional<CountedTask> {
        // Nothing counted means that the ended task was never recorded here, so there is no
        // reservation or pending amount to undo.
        if (creator->counted.empty()) {
            return std::nullopt;
        }
        auto found =
            std::ranges::find_if(creator->counted, [](const CountedTask& task) { return task.released; });
        if (found == creator->counted.end()) {
            found = creator->counted.begin();
        }
        CountedTask task = std::move(*found);
        creator->counted.erase(found);
        return task;
    };
    switch (args.state) {
    case PendingTaskState::added:
        // Counts a task only if the queue holds more than are recorded. With 2 counted and 3
        // queued the new one is added; with 2 queued the launch left nothing behind, and Create
        // sees an unchanged pending count.
        if (std::cmp_greater(QueuedCount(*creator), creator->counted.size())) {
            // The task is recorded before AddPending, so that if its listeners disable this
            // regulator, OnDisabled finds the reservation and returns it.
            creator->counted.push_back({input->RequiredResources(), false});
            resourceMgr->UpdateReserveResources(input->RequiredResources(), factionMgr->FactionID());
            AddPending(unit);
        }
        break;
    // Gives back the reservation but keeps the task counted, so the pending amount holds until
    // completion. Only one task may be in this state: with two counted, the first event releases
    // the older, and a repeat does nothing until that one is settled.
    case PendingTaskState::preCompleted: {
        const auto open =
            std::ranges::find_if(creator->counted, [](const CountedTask& task) { return !task.released; });
        if (open != creator->counted.end() &&
            std::ranges::none_of(creator->counted, [](const CountedTask& task) { return task.released; })) {
            Release(*open);
        }
        break;
    }
    case PendingTaskState::cancelled:
    case PendingTaskState::completed:
        // Works on a task already taken off the list, so listeners of RemovePending do not find it
        // there. The finished unit itself is added separately, through HandleUnitInitiated.
        if (std::optional<CountedTask> task = settled()) {
            Release(*task);
            RemovePending(unit);
        }
        break;
    default: break;
    }
}

void NPCUnitRegulator::HandleCreatorAdded(IEntityComponentTracker<IUnitCreator>& /*tracker*/,
                                          const EntityComponentEventArgs<IUnitCreator>& args) {
    AddUnitCreator(args.component.Get());
}

// An update can mean that a creator gained, moved or lost the task for this code, so it may be
// added, given a new index or removed.
void NPCUnitRegulator::HandleCreatorUpdated(IEntityComponentTracker<IUnitCreator>& /*tracker*/,
                                            const EntityComponentEventArgs<IUnitCreator>& args) {
    IUnitCreator* component = args.component.Get();
    Creator* creator = FindCreator(component);
    if (!creator) {
        AddUnitCreator(component);
    } else if (const int taskID = Engine::Exists(component) ? component->FindTaskIndex(Code()) : -1;
               taskID >= 0) {
        creator->taskID = taskID; // Its counted tasks are still in its queue.
    } else {
        RemoveUnitCreator(component);
    }
}

void NPCUnitRegulator::HandleCreatorRemoved(IEntityComponentTracker<IUnitCreator>& /*tracker*/,
                                            const EntityComponentEventArgs<IUnitCreator>& args) {
    RemoveUnitCreator(args.component.Get());
}

// The event is global and nothing is filtered here; every initiated unit is handed to
// AddNewlyCreated.
void NPCUnitRegulator::HandleUnitInitiated(IUnit& unit) {
    AddNewlyCreated(&unit);
}

void NPCUnitRegulator::HandlePopulationResourceAmountUpdated(IFactionResourceHandler& handler) {
    const int target = static_cast<int>(static_cast<float>(handler.Capacity()) * ratio);
    // The target only rises with capacity. At a ratio of 0.2, growth from 20 to 40 asks for 8 in
    // place of 4, and a fall back to 20 leaves the target alone.
    if (target > TargetCount()) {
        UpdateTargetCount(target);
    }
}

} // namespace Warloom
