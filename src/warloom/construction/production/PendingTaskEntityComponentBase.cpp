/*
 * Takes tasks from a button click through the entity's queue to their effect. LaunchTaskAction
 * checks a request and sends it as an action; LaunchActionLocal carries it out and puts the task
 * in the queue. When the queue reports completion, a second action leads to the subclass's
 * CompleteTaskActionLocal. Global events tell listeners when the component comes, goes or changes,
 * and PendingTaskAction reports each stage of a task.
 */
#include "warloom/construction/production/PendingTaskEntityComponentBase.h"

#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom {

void PendingTaskEntityComponentBase::OnInit() {
    TaskOwnerBase::OnInit();
    if (!GetEntity()->GetPendingTasksHandler()) {
        return LogError(
            "This component requires a component that implements 'IPendingTasksHandler' interface "
            "to be attached to the source entity!");
    }
    // The entries are added before the announcement, so listeners find them in Tasks(). Without a
    // queue neither step is reached.
    OnPendingInit();
    globalEvent->RaisePendingTaskEntityComponentAdded(*this);
}

void PendingTaskEntityComponentBase::OnDisabled() {
    OnPendingDisabled();
    globalEvent->RaisePendingTaskEntityComponentRemoved(*this);
}

// Waiting tasks are cancelled and the component is withdrawn before the faction changes.
// OnFactionUpdateComplete announces it again, so that a tracker of the new faction can pick it up.
void PendingTaskEntityComponentBase::OnFactionUpdateStart() {
    if (IPendingTasksHandler* queue = GetEntity()->GetPendingTasksHandler()) {
        queue->CancelBySourceComponent(*this);
    }
    globalEvent->RaisePendingTaskEntityComponentRemoved(*this);
}

void PendingTaskEntityComponentBase::OnFactionUpdateComplete() {
    globalEvent->RaisePendingTaskEntityComponentAdded(*this);
}

// --- Commands

ErrorMessage PendingTaskEntityComponentBase::CanRequest(int taskID) const {
    if (!WarloomHelper::HasAuthority(GetEntity())) {
        return ErrorMessage::noAuthority;
    }
    return WarloomHelper::IsValidIndex(taskID, Tasks()) ? ErrorMessage::none : ErrorMessage::invalid;
}

ErrorMessage PendingTaskEntityComponentBase::SendAction(ActionType action, int taskID, bool playerCommand) {
    // The ID travels as a coordinate: task 3 is sent as (3, 0, 0), and LaunchActionLocal turns x
    // back into 3.
    return LaunchAction(static_cast<std::uint8_t>(action),
                        {.target = Vector3(taskID, 0, 0), .playerCommand = playerCommand});
}

ErrorMessage PendingTaskEntityComponentBase::LaunchTaskAction(int taskID, bool playerCommand) {
    ErrorMessage refusal = CanRequest(taskID);
    // CanStart is reached only after CanRequest has accepted the ID, because it indexes Tasks().
    if (refusal == ErrorMessage::none) {
        refusal = Tasks()[taskID]->CanStart();
    }
    return refusal == ErrorMessage::none ? SendAction(ActionType::launch, taskID, playerCommand) : refusal;
}

ErrorMessage PendingTaskEntityComponentBase::CompleteTaskAction(int taskID, bool playerCommand) {
    // Only authority and ID are tested here. CanComplete is not consulted, since the task has
    // already been through the queue.
    const ErrorMessage refusal = CanRequest(taskID);
    return refusal == ErrorMessage::none ? SendAction(ActionType::complete, taskID, playerCommand) : refusal;
}

ErrorMessage PendingTaskEntityComponentBase::LaunchActionLocal(std::uint8_t actionID,
                                                               SetTargetInputData input) {
    if (!GetEntity() || !GetEntity()->CanLaunchTask()) {
        return ErrorMessage::taskSourceCanNotLaunch;
    }
    const auto action = static_cast<ActionType>(actionID);
    // The cast accepts any byte, so other numbers have to be turned away before the branches
    // below.
    if (action != ActionType::launch && action != ActionType::complete) {
        return ErrorMessage::undefined;
    }
    const int taskID = Engine::ToInt(input.target.position.x);
    // The ID is checked again because it now comes from the action's input, not from CanRequest.
    if (!WarloomHelper::IsValidIndex(taskID, Tasks())) {
        return ErrorMessage::invalid;
    }
    if (action == ActionType::complete) {
        return CompleteTaskActionLocal(taskID, input.playerCommand);
    }
    LaunchTaskActionLocal(taskID, input.playerCommand);
    return ErrorMessage::none;
}

void PendingTaskEntityComponentBase::LaunchTaskActionLocal(int taskID, bool playerCommand) {
    // The record carries this component and the entry itself; OnPendingTaskCompleted later reads
    // the ID back from that entry.
    const PendingTask task{this, playerCommand, Tasks()[taskID]};
    // It is deliberately announced even when the queue is full and drops it.
    GetEntity()->GetPendingTasksHandler()->Add(task);
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
    PendingTaskAction.Raise(*this, {task, PendingTaskState::added});
}

// --- The queue's reports

void PendingTaskEntityComponentBase::OnPendingTaskPreComplete(PendingTask task) {
    PendingTaskAction.Raise(*this, {task, PendingTaskState::preCompleted});
}

void PendingTaskEntityComponentBase::OnPendingTaskCompleted(PendingTask task) {
    // The result is not used: the completed event is raised even when the request is refused, for
    // example for lack of authority.
    CompleteTaskAction(task.sourceTaskInput->ID(), task.playerCommand);
    PendingTaskAction.Raise(*this, {task, PendingTaskState::completed});
}

void PendingTaskEntityComponentBase::OnPendingTaskCancelled(PendingTask task) {
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
    PendingTaskAction.Raise(*this, {task, PendingTaskState::cancelled});
}

// --- What is on offer

void PendingTaskEntityComponentBase::Withdraw(IEntityComponentTaskInput& task) {
    // Disabled first, so the entry is already off when its waiting launches are cancelled.
    task.Disable();
    GetEntity()->GetPendingTasksHandler()->CancelBySourceID(*this, task.ID());
}

void PendingTaskEntityComponentBase::AnnounceTasksChanged() {
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this, {.reloadAll = true});
    globalEvent->RaisePendingTaskEntityComponentUpdated(*this);
}

bool PendingTaskEntityComponentBase::OnTaskUICacheUpdate(
    std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
    std::vector<std::string>& /*disabledTaskCodes*/) {
    // False means that this component offers no buttons at all now. True can still come with an
    // empty list, when every entry is disabled or hidden.
    if (!GetEntity()->CanLaunchTask() || !IsActive() || !WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        return false;
    }
    for (const Ref<IEntityComponentTaskInput>& task : Tasks()) {
        if (task->IsEnabled() && CanShow(*task)) {
            taskUIAttributes.push_back(ToButton(*task));
        }
    }
    return true;
}

bool PendingTaskEntityComponentBase::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    // A button without a matching entry relies on the ID check in CanRequest to be refused. Any
    // refusal makes the click return false.
    return LaunchTaskAction(FindTaskOfButton(taskAttributes), true) == ErrorMessage::none;
}

} // namespace Warloom
