#pragma once

#include "warloom/construction/production/TaskOwnerBase.h"

namespace Warloom {

/// Tasks that are paid for and done on the click of their button. No command is sent.
class EntityComponentTaskLauncher : public TaskOwnerBase {
public:
    static void Describe(Engine::Class<EntityComponentTaskLauncher>& type);

    /// Tests nothing: the task panel passes no click on a locked button.
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;

protected:
    /// For a subclass to add an effect beyond the entry's own callbacks.
    virtual void LaunchTask(IEntityComponentTaskInput& /*task*/, bool /*playerCommand*/) {}

    void OnInit() override;
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

private:
    TaskList<EntityComponentTaskInputBase> tasks;
};

} // namespace Warloom
