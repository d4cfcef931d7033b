#pragma once

#include "warloom/construction/production/EntityComponentTaskInputBase.h"
#include "warloom/entities/components/EntityComponentBase.h"

namespace Warloom {

/// What the components that own task entries share: numbering the entries and showing them as buttons.
class TaskOwnerBase : public EntityComponentBase {
protected:
    template <class Task> using TaskList = std::vector<std::unique_ptr<Task>>;

    void OnInit() override;
    void OnActiveStatusUpdated() override;

    [[nodiscard]] virtual std::string GetTaskTitleText(const IEntityComponentTaskInput& task) const;
    [[nodiscard]] virtual std::string GetTaskTooltipText(const IEntityComponentTaskInput& task) const;

    /// Initialises the entry with the next ID. It is not offered until it is enabled.
    void AddTask(IEntityComponentTaskInput& task);
    /// Adds and enables them all, or none when one is missing.
    void AddPlainTasks(const TaskList<EntityComponentTaskInputBase>& tasks);
    /// Indexed by ID. Empty after a failed initialisation.
    [[nodiscard]] const std::vector<Ref<IEntityComponentTaskInput>>& AllTasks() const { return allTasks; }

    /// Whether the entry works and is meant for its entity's type of faction.
    [[nodiscard]] bool CanShow(const IEntityComponentTaskInput& task) const;
    [[nodiscard]] EntityComponentTaskUIAttributes ToButton(IEntityComponentTaskInput& task) const;
    /// The ID of the first entry with that button; -1 when there is none.
    [[nodiscard]] int FindTaskOfButton(const EntityComponentTaskUIAttributes& button) const;

    IGlobalEventPublisher* globalEvent = nullptr;
    IGameUITextDisplayManager* textDisplayer = nullptr;

private:
    std::vector<Ref<IEntityComponentTaskInput>> allTasks;
};

} // namespace Warloom
