#pragma once

#include "game/Forward.h"

namespace Game {

/// The stored numbers of these, and of the steps' types, are reported to analytics: keep them.
enum class TutorialPart {
    Basic,
    ResInSource,
    EnergyMapItem,
    WoundedHeal,
    Equipment,
    Chest,
    Storage,
    AreaIsland,
    TAEvent
};

enum class TutorialStepType {
    Popup,       ///< A line of dialog, until the player goes on.
    Click,       ///< A hand on a button, until it is pressed.
    TileDrag,    ///< A hand that drags the tray's first tile, until a tile is placed.
    ClickPuzzle, ///< A button raised over the overlay, until a puzzle window opens.
    ClickChip,
    MapItem,
    GardenBedMove,
    ClickChest,
    ClickAreaIsland, ///< The map camera goes to a button and an arrow points at it.
};

enum class TutorialTriggerType {
    TutorialCompleted,
    OnEnableScreen,
    MinBattleLevel,
    MinChapterStage,
    TAEventStart
};

/// A condition for a tutorial to start. `value` is a position in a list, or a number.
struct TutorialTrigger {
    static void Describe(Engine::Class<TutorialTrigger>& type) {
        type.Field("type", &TutorialTrigger::type);
        type.Field("value", &TutorialTrigger::value);
    }

    TutorialTriggerType type = TutorialTriggerType::TutorialCompleted;
    int value = 0;
};

} // namespace Game
