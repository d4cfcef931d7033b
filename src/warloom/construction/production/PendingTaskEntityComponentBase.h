#pragma once

#include "warloom/construction/production/TaskOwnerBase.h"
#include "warloom/entities/contracts/IPendingTaskEntityComponent.h"

namespace Warloom {

/// The base of components whose tasks wait in their entity's queue. A request travels as one command, and
/// the effect, once the queue has had the task paid for, as a second.
class PendingTaskEntityComponentBase : public TaskOwnerBase, public virtual IPendingTaskEntityComponent {
public:
    /// Both carry the task's ID as the x of their target position.
    enum class ActionType : std::uint8_t { launch = 0, complete = 1 };

    const std::vector<Ref<IEntityComponentTaskInput>>& Tasks() const final { return AllTasks(); }

    ErrorMessage LaunchTaskAction(int taskID, bool playerCommand) final;
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

    void OnPendingTaskPreComplete(PendingTask task) final;
    void OnPendingTaskCompleted(PendingTask task) final;
    void OnPendingTaskCancelled(PendingTask task) final;

    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;

protected:
    /// Where a subclass adds its entries.
    virtual void OnPendingInit() {}
    virtual void OnPendingDisabled() {}
    /// The effect of a task that has been paid for. The ID is valid.
    virtual ErrorMessage CompleteTaskActionLocal(int taskID, bool playerCommand) = 0;

    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

    /// Logs the problem unless each of the entries has a template.
    template <class Task>
    [[nodiscard]] bool RequireTemplates(const TaskList<Task>& tasks, std::string_view problem) const {
        const bool allHaveOne =
            std::ranges::all_of(tasks, [](const auto& task) { return task && task->Object(); });
        if (!allHaveOne) {
            LogError(problem);
        }
        return allHaveOne;
    }
    /// Enables the entry, and lists it among those that have been on offer unless it is there.
    template <class Task> static void Offer(Task& task, std::vector<Task*>& offered) {
        if (std::ranges::find(offered, &task) == offered.end()) {
            offered.push_back(&task);
        }
        task.Enable();
    }
    /// Disables the entry and cancels its launches that still wait.
    void Withdraw(IEntityComponentTaskInput& task);
    /// Tells the task panel and the computer opponent that other tasks are on offer.
    void AnnounceTasksChanged();

private:
    void OnInit() final;
    void OnDisabled() final;
    void OnFactionUpdateStart() final;
    void OnFactionUpdateComplete() final;

    [[nodiscard]] ErrorMessage CanRequest(int taskID) const;
    ErrorMessage SendAction(ActionType action, int taskID, bool playerCommand);
    void LaunchTaskActionLocal(int taskID, bool playerCommand);
    ErrorMessage CompleteTaskAction(int taskID, bool playerCommand);
};

} // namespace Warloom
