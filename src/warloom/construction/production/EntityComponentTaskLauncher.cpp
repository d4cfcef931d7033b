/*
 * Runs tasks at once when their button is clicked, with no queue between. OnInit adds the entries,
 * OnTaskUICacheUpdate turns those that may be shown into buttons, and OnTaskUIClick finds the
 * entry behind a button and completes it.
 */
#include "warloom/construction/production/EntityComponentTaskLauncher.h"

#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom {

void EntityComponentTaskLauncher::Describe(Engine::Class<EntityComponentTaskLauncher>& type) {
    type.Base<TaskOwnerBase>();
    type.Field("tasks", &EntityComponentTaskLauncher::tasks);
}

void EntityComponentTaskLauncher::OnInit() {
    TaskOwnerBase::OnInit();
    // On any other entity the entries are not added.
    if (!WarloomHelper::IsFactionEntity(*GetEntity())) {
        return LogError("This component can only be attached to faction entities (units or buildings)!");
    }
    AddPlainTasks(tasks);
}

bool EntityComponentTaskLauncher::OnTaskUICacheUpdate(
    std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
    std::vector<std::string>& /*disabledTaskCodes*/) {
    for (const Ref<IEntityComponentTaskInput>& task : AllTasks()) {
        if (CanShow(*task)) {
            // So that a click with several of these selected is paid for once.
            taskUIAttributes.emplace_back(ToButton(*task)).launchOnce = true;
        }
    }
    return true;
}

bool EntityComponentTaskLauncher::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    // A negative result means that the button belongs to none of these tasks; it must not reach
    // the index below.
    const int taskID = FindTaskOfButton(taskAttributes);
    if (taskID < 0) {
        return false;
    }
    IEntityComponentTaskInput& task = *AllTasks()[taskID];
    // OnComplete pays and runs the entry's callbacks before LaunchTask adds the subclass effect.
    // The reload request comes last, so it follows both changes.
    task.OnComplete();
    LaunchTask(task, true);
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
    return true;
}

} // namespace Warloom
