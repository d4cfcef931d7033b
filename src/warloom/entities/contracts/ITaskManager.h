#pragma once

#include "warloom/match/contracts/IGameService.h"

#include <map>

namespace Warloom {

class EntityComponentAwaitingTask;

struct EntityComponentTaskInputData {
    int launchTimes = 0;
};

/// By entity key, then component code, then task ID.
using EntityComponentTaskInputDataMap =
    std::map<int, std::map<std::string, std::map<int, EntityComponentTaskInputData>>>;

/// What the tasks of all entities share: the awaited target pick, the queue key, and launch counts.
class ITaskManager : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(ITaskManager); }

    [[nodiscard]] virtual EntityComponentAwaitingTask& AwaitingTask() = 0;
    /// Whether the player holds the key that chains orders.
    [[nodiscard]] virtual bool IsTaskQueueEnabled() const = 0;

    /// How often each task entry of each living entity has been launched.
    [[nodiscard]] virtual EntityComponentTaskInputDataMap EntityComponentTaskInputTrackerToData() const = 0;
    /// The counts with which task entries start.
    [[nodiscard]] virtual const EntityComponentTaskInputDataMap&
    EntityComponentTaskInputInitialData() const = 0;
    virtual void ResetEntityComponentTaskInputInitialData(EntityComponentTaskInputDataMap newInitialData) = 0;
    virtual bool TryGetEntityComponentTaskInputInitialData(const IEntityComponent& sourceComponent,
                                                           int taskID,
                                                           EntityComponentTaskInputData& data) const = 0;
};

} // namespace Warloom
