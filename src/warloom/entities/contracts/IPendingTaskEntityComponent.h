#pragma once

#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/PendingTask.h"

namespace Warloom {

struct PendingTaskEventArgs;

/// A component whose tasks take time, such as making a unit or researching an upgrade.
class IPendingTaskEntityComponent : public virtual IEntityComponent {
public:
    /// Indexed by task ID.
    [[nodiscard]] virtual const std::vector<Ref<IEntityComponentTaskInput>>& Tasks() const = 0;
    virtual ErrorMessage LaunchTaskAction(int taskID, bool playerCommand) = 0;

    /// The task's time is up. Told again in every frame for as long as it cannot complete.
    virtual void OnPendingTaskPreComplete(PendingTask task) = 0;
    virtual void OnPendingTaskCompleted(PendingTask task) = 0;
    virtual void OnPendingTaskCancelled(PendingTask task) = 0;

    Event<IPendingTaskEntityComponent&, const PendingTaskEventArgs&> PendingTaskAction;
};

} // namespace Warloom
