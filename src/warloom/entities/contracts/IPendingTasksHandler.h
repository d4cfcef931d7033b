#pragma once

#include "warloom/entities/contracts/PendingTask.h"

#include <span>

namespace Warloom {

struct EntityComponentPendingTaskUIAttributes;
struct PendingTaskEventArgs;

/// An entity's production queue: its tasks complete one at a time, each after its own duration.
class IPendingTasksHandler : public virtual Engine::Component {
public:
    [[nodiscard]] virtual IEntity* GetEntity() const = 0;
    [[nodiscard]] virtual const std::vector<PendingTask>& Queue() const = 0;
    [[nodiscard]] int QueueCount() const { return static_cast<int>(Queue().size()); }
    /// Seconds left of the first task; below 0 while it is done but cannot complete.
    [[nodiscard]] virtual float QueueTimerValue() const = 0;

    /// False when the queue is full. The custom time counts only for a task that starts at once.
    virtual bool Add(PendingTask task, bool useCustomQueueTime = false, float customQueueTime = 0) = 0;
    /// Completes the first task now, whether or not its entry allows it.
    virtual void CompleteCurrent() = 0;
    virtual void CancelByQueueID(int index) = 0;
    virtual void CancelBySourceID(IPendingTaskEntityComponent& sourceComponent, int taskID) = 0;
    virtual void CancelBySourceComponent(IPendingTaskEntityComponent& sourceComponent) = 0;
    virtual void CancelAll() = 0;

    /// The slots to show. The view lasts until the next request.
    virtual bool
    OnPendingTaskUIRequest(std::span<const EntityComponentPendingTaskUIAttributes>& attributes) = 0;

    Event<IPendingTasksHandler&, const PendingTaskEventArgs&> PendingTaskStateUpdated;
};

} // namespace Warloom
