/*
 * Works through an entity's production queue, timing the first task and then completing, holding
 * or cancelling it. The vectors queue and tickets run in parallel, so an index found by ticket
 * serves both. Components, inputs and listeners can change the queue during a call, so the code
 * keeps copies of the task and looks its ticket up again afterwards. StartNext follows each
 * removal and does nothing if the front task has already been started.
 */
#include "warloom/entities/tasks/PendingTasksHandler.h"

#include "warloom/entities/contracts/IEntityComponentTaskInput.h"
#include "warloom/entities/contracts/IPendingTaskEntityComponent.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"

namespace Warloom {

void PendingTasksHandler::Describe(Engine::Class<PendingTasksHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("maxCount", &PendingTasksHandler::maxCount);
}

void PendingTasksHandler::OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) {
    globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    playerMsgHandler = gameMgr.GetService<IPlayerMessageHandler>();
    entity = &owner;
}

int PendingTasksHandler::IndexOf(Ticket ticket) const {
    return WarloomHelper::IndexOf(tickets, ticket);
}

void PendingTasksHandler::Remove(Ticket ticket) {
    // The ticket must still be queued: an index of -1 would erase before the beginning. Both
    // vectors lose the same index, which keeps them parallel.
    const int index = IndexOf(ticket);
    queue.erase(queue.begin() + index);
    tickets.erase(tickets.begin() + index);
}

void PendingTasksHandler::RequestPanelReload() {
    globalEvent->RaiseEntityComponentPendingTaskUIReloadRequestGlobal(*entity);
}

bool PendingTasksHandler::Add(PendingTask task, bool useCustomQueueTime, float customQueueTime) {
    if (QueueCount() >= maxCount) {
        return false;
    }
    const Ticket ticket = ++lastTicket;
    queue.push_back(task);
    tickets.push_back(ticket);
    // The task is already queued here, so OnStart may cancel it. The checks below then skip the
    // added event, yet Add still returns true.
    task.sourceTaskInput->OnStart();
    if (IndexOf(ticket) >= 0) {
        PendingTaskStateUpdated.Raise(*this, {task, PendingTaskState::added, IndexOf(ticket)});
    }
    RequestPanelReload();
    // A custom time counts just for a task that is first now. One that waits behind others gets
    // its input's reloadTime when its turn comes.
    StartNext(useCustomQueueTime && IndexOf(ticket) == 0 ? std::optional(customQueueTime) : std::nullopt);
    return true;
}

void PendingTasksHandler::StartNext(std::optional<float> customSeconds) {
    // Example: tickets 5, 6 and 7 with 5 started. Cancelling 6 leaves 5 in front and its timer
    // untouched; cancelling 5 then brings 7 to the front and reloads the timer. Tickets count from
    // 1, so the initial 0 matches no task.
    if (queue.empty() || tickets.front() == startedTicket) {
        return;
    }
    const PendingTask task = queue.front();
    // Set before the event is raised, so that a listener which leads back here does not start the
    // same task twice.
    startedTicket = tickets.front();
    isLocked = false;
    queueTimer.Reload(
        customSeconds.value_or(task.sourceTaskInput ? task.sourceTaskInput->Data().reloadTime : 0));
    PendingTaskStateUpdated.Raise(*this, {task, PendingTaskState::started, 0});
}

void PendingTasksHandler::OnFrame() {
    // The order matters: while the entity cannot launch tasks, the timer is not reached and
    // production pauses.
    if (!queue.empty() && entity->CanLaunchTask() && queueTimer.ModifiedDecrease()) {
        TryCompleteCurrent();
    }
}

void PendingTasksHandler::TryCompleteCurrent() {
    const PendingTask task = queue.front();
    const Ticket ticket = tickets.front();
    // Asked again after each outside call, since that call may have removed the task, put another
    // in front or taken away its component.
    const auto isStillDue = [&] {
        return IndexOf(ticket) == 0 && task.sourceComponent && task.sourceTaskInput;
    };
    if (!isStillDue()) {
        CancelByQueueID(0); // An upgrade has replaced its component.
        return;
    }
    PendingTaskStateUpdated.Raise(*this, {task, PendingTaskState::preCompleted, 0});
    if (isStillDue()) {
        task.sourceComponent->OnPendingTaskPreComplete(task);
    }
    if (!isStillDue()) {
        return;
    }
    const ErrorMessage refusal = task.sourceTaskInput->CanComplete();
    if (refusal == ErrorMessage::none) {
        CompleteCurrent();
    } else if (WarloomHelper::IsNPCFaction(entity.Get())) {
        // Cancelling frees the front for the next task, where a held one would block it.
        CancelByQueueID(0);
    } else {
        HoldCurrent(refusal);
    }
}

void PendingTasksHandler::HoldCurrent(ErrorMessage reason) {
    // Lets the first refusal of a task through and swallows repeats, so the player gets one
    // message. StartNext clears the flag for the next task.
    if (std::exchange(isLocked, true)) {
        return;
    }
    if (WarloomHelper::IsLocalPlayerFaction(entity.Get())) {
        playerMsgHandler->OnErrorMessage({.message = reason, .source = entity});
    }
    RequestPanelReload();
}

void PendingTasksHandler::CompleteCurrent() {
    // A task in the middle of Cancel must stay, because Cancel removes it by ticket at its end.
    if (queue.empty() || IsBeingCancelled(tickets.front())) {
        return;
    }
    const PendingTask task = queue.front();
    // Taken out before the callbacks, so they find its place free and cannot complete it a second
    // time.
    Remove(tickets.front());
    if (task.sourceTaskInput) {
        task.sourceTaskInput->OnComplete();
    }
    if (task.sourceComponent) {
        task.sourceComponent->OnPendingTaskCompleted(task);
    }
    PendingTaskStateUpdated.Raise(*this, {task, PendingTaskState::completed, -1});
    StartNext();
    RequestPanelReload();
}

void PendingTasksHandler::Cancel(Ticket ticket) {
    if (IndexOf(ticket) < 0 || IsBeingCancelled(ticket)) {
        return;
    }
    const PendingTask task = queue[static_cast<std::size_t>(IndexOf(ticket))];
    // Unlike a completed task, a cancelled one keeps its place until the callbacks are through.
    // This entry stops them from cancelling or completing it again, so the ticket is still there
    // for Remove, though perhaps at another index.
    cancelling.push_back(ticket);
    if (task.sourceTaskInput) {
        task.sourceTaskInput->OnCancel();
    }
    if (task.sourceComponent) {
        task.sourceComponent->OnPendingTaskCancelled(task);
    }
    PendingTaskStateUpdated.Raise(*this, {task, PendingTaskState::cancelled, -1});
    std::erase(cancelling, ticket);
    Remove(ticket);
}

void PendingTasksHandler::CancelByQueueID(int index) {
    if (WarloomHelper::IsValidIndex(index, queue)) {
        Cancel(tickets[static_cast<std::size_t>(index)]);
        RequestPanelReload();
        StartNext();
    }
}

void PendingTasksHandler::CancelAll() {
    // Walks a copy, as each cancel shrinks the original. A ticket that a callback has already
    // removed gives -1, which CancelByQueueID ignores.
    for (const Ticket ticket : std::vector(tickets)) {
        CancelByQueueID(IndexOf(ticket));
    }
}

void PendingTasksHandler::CancelBySourceID(IPendingTaskEntityComponent& sourceComponent, int taskID) {
    CancelFrom(sourceComponent, taskID);
}

void PendingTasksHandler::CancelBySourceComponent(IPendingTaskEntityComponent& sourceComponent) {
    CancelFrom(sourceComponent, std::nullopt);
}

void PendingTasksHandler::CancelFrom(const IPendingTaskEntityComponent& sourceComponent,
                                     std::optional<int> taskID) {
    // Collected first, because cancelling shifts the indices. The loop below uses Cancel and
    // leaves StartNext to the end, so it does not itself start a task that is about to go.
    std::vector<Ticket> doomed;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].sourceComponent == &sourceComponent &&
            (!taskID || queue[i].sourceTaskInput->ID() == *taskID)) {
            doomed.push_back(tickets[i]);
        }
    }
    for (const Ticket ticket : doomed) {
        Cancel(ticket);
    }
    RequestPanelReload();
    StartNext();
}

bool PendingTasksHandler::OnPendingTaskUIRequest(
    std::span<const EntityComponentPendingTaskUIAttributes>& attributes) {
    attributes = {};
    if (!WarloomHelper::IsLocalPlayerFaction(entity.Get()) || !entity->CanLaunchTask()) {
        return false;
    }
    taskUIAttributesCache.clear();
    int queueIndex = 0;
    for (const PendingTask& task : queue) {
        if (IEntityComponentTaskInput* input = task.sourceTaskInput;
            input && task.sourceComponent && task.sourceComponent->IsActive()) {
            taskUIAttributesCache.push_back({input->Data(),
                                             {queueIndex, this},
                                             input->CanComplete() != ErrorMessage::none,
                                             input->MissingRequirementData()});
        }
        // Counts skipped tasks too, so the number stays the real queue position. With three tasks
        // and the second's component inactive, the panel gets 0 and 2.
        ++queueIndex;
    }
    // The span views the cache, so its entries hold until the next request rebuilds them.
    attributes = taskUIAttributesCache;
    return true;
}

} // namespace Warloom
