#pragma once

#include "warloom/construction/production/PendingTaskEntityComponentBase.h"

namespace Warloom {

/// Tasks that take time and whose only effect is their configured callbacks.
class EntityComponentPendingTaskLauncher : public PendingTaskEntityComponentBase {
public:
    static void Describe(Engine::Class<EntityComponentPendingTaskLauncher>& type);

protected:
    /// For a subclass to add an effect beyond the entry's own callbacks.
    virtual void LaunchTask(IEntityComponentTaskInput& /*task*/, bool /*playerCommand*/) {}

    void OnPendingInit() override { AddPlainTasks(tasks); }
    ErrorMessage CompleteTaskActionLocal(int taskID, bool playerCommand) override;

private:
    TaskList<EntityComponentTaskInputBase> tasks;
};

} // namespace Warloom
