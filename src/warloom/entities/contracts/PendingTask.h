#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IEntityComponentTaskInput;
class IPendingTaskEntityComponent;

enum class PendingTaskState {
    none = 0,
    added = 1,
    started = 2,
    cancelled = 3,
    preCompleted = 4,
    completed = 5
};

/// One launch of a task entry that waits in its entity's production queue.
struct PendingTask {
    Ref<IPendingTaskEntityComponent> sourceComponent;
    bool playerCommand = false;
    Ref<IEntityComponentTaskInput> sourceTaskInput;

    bool operator==(const PendingTask&) const = default;
};

} // namespace Warloom
