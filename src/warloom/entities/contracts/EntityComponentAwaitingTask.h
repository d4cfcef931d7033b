#pragma once

#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/contracts/TaskCursorData.h"

namespace Warloom {

/// The one task button whose target the player has still to pick on the map.
class EntityComponentAwaitingTask {
public:
    static void Describe(Engine::Class<EntityComponentAwaitingTask>& type);

    [[nodiscard]] bool IsEnabled() const { return isEnabled; }
    [[nodiscard]] const EntityComponentTaskUIAttributes& Current() const { return current; }

    void Enable(const EntityComponentTaskUIAttributes& attributes);
    /// The pick is done or abandoned.
    void Disable();

private:
    bool isEnabled = false;
    EntityComponentTaskUIAttributes current;
    bool changeMouseCursor = true;
    TaskCursorData customCursor; ///< Shown when no target is awaited.
};

} // namespace Warloom
