#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "warloom/selection/contracts/TaskCursorData.h"

namespace Warloom {

class ControlType;

/// The look and the place of one command button.
struct EntityComponentTaskUIData {
    /// The widest selection for which the button shows.
    enum class DisplayType { singleSelection = 0, homoMultipleSelection = 1, heteroMultipleSelection = 2 };

    static void Describe(Engine::Class<EntityComponentTaskUIData>& type);

    std::string code; ///< Tasks of one code share a button.
    bool enabled = false;
    DisplayType displayType = DisplayType::singleSelection;
    Engine::Sprite icon;
    int panelCategory = 0;
    bool forceSlot = false;
    int slotIndex = 0;
    bool tooltipEnabled = false;
    std::string description;
    bool hideTooltipOnClick = false;
    float reloadTime = 0;         ///< Seconds that the task takes at the head of a queue.
    TaskCursorData cursor;        ///< Shown while the task awaits a target.
    Ref<ControlType> controlType; ///< A key that clicks the button.
};

/// How a button looks while its task cannot be started.
struct EntityComponentLockedTaskUIData {
    static void Describe(Engine::Class<EntityComponentLockedTaskUIData>& type);

    Engine::Sprite icon; ///< None keeps the task's own.
    Color color = Color::White;
};

} // namespace Warloom
