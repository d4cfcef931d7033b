#pragma once

#include "warloom/selection/contracts/EntityComponentTaskUIData.h"

namespace Warloom {

class IPendingTasksHandler;

struct EntityComponentPendingTaskUIData {
    int queueIndex = 0;
    Ref<IPendingTasksHandler> handler{};
};

/// One entry of a production queue, as its slot shows it.
struct EntityComponentPendingTaskUIAttributes {
    EntityComponentTaskUIData data{};
    EntityComponentPendingTaskUIData pendingData{};
    bool locked = false;
    EntityComponentLockedTaskUIData lockedData{};
};

} // namespace Warloom
