/*
 * Keeps a list of plain timed tasks and, when one completes, passes its entry to LaunchTask, which
 * does nothing unless a subclass overrides it.
 */
#include "warloom/construction/production/EntityComponentPendingTaskLauncher.h"

namespace Warloom {

void EntityComponentPendingTaskLauncher::Describe(Engine::Class<EntityComponentPendingTaskLauncher>& type) {
    type.Base<PendingTaskEntityComponentBase>();
    type.Field("tasks", &EntityComponentPendingTaskLauncher::tasks);
}

// LaunchActionLocal has already checked the ID against Tasks().
ErrorMessage EntityComponentPendingTaskLauncher::CompleteTaskActionLocal(int taskID, bool playerCommand) {
    LaunchTask(*Tasks()[taskID], playerCommand);
    return ErrorMessage::none;
}

} // namespace Warloom
