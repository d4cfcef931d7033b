#pragma once

#include "warloom/entities/contracts/IEntityComponent.h"

namespace Warloom {

enum class TasksQueueActionType : std::uint8_t {
    addAndLaunchOnEmpty = 0,
    addNoLaunchOnEmpty = 1,
    clear = 50,
    setRunningComponent = 100,
};

/// The orders that the player has chained for one entity. Each starts when the one before it stops.
class IEntityTasksQueueHandler : public virtual IEntityComponent {
public:
    /// The first is the next to start.
    [[nodiscard]] virtual const std::vector<SetTargetInputData>& Queue() const = 0;
    [[nodiscard]] int QueueCount() const { return static_cast<int>(Queue().size()); }
    [[nodiscard]] virtual bool IsRunningQueueTask() const = 0;
    [[nodiscard]] virtual const std::string& RunningQueueTaskCompCode() const = 0;

    /// Whether the order is one to queue. Asking about a direct order empties the queue, as it replaces them.
    [[nodiscard]] virtual bool CanAdd(const SetTargetInputData& input) = 0;
    virtual ErrorMessage Add(SetTargetInputData input) = 0;
    virtual void Clear() = 0;
};

} // namespace Warloom
