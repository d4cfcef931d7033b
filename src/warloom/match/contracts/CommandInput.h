#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// What a command acts on (its source mode) or what it does (its target mode). Relays carry the numbers.
enum class InputMode : std::uint8_t {
    create = 0,
    entity = 1,
    factionEntity = 2,
    building = 3,
    resource = 4,
    unit = 5,
    entityGroup = 6,
    setFaction = 7,
    setComponentActive = 8,
    setComponentTarget = 9,
    launchComponentAction = 10,
    movement = 11,
    attack = 12,
    health = 13,
    healthSetMax = 14,
    healthAddCurr = 15,
    healthDestroy = 16,
    faction = 17,
    factionDestroy = 18,
    master = 19,
    setTimeModifier = 20,
    custom = 21,
};

struct IntValues {
    int Item1 = 0;
    int Item2 = 0;
};

/// One order that changes the match, in a form that means the same on every instance.
struct CommandInput {
    InputMode sourceMode = InputMode::create;
    InputMode targetMode = InputMode::create;
    /// A component code, a movement code, the keys of a group or creation parameters as JSON.
    std::string code;
    bool isSourceTemplate = false;
    int sourceID = 0; ///< An entity's key or a template's index. The pipeline fills it in.
    Vector3 sourcePosition;
    int targetID = 0; ///< An entity's key, or -1. The pipeline fills it in.
    Vector3 targetPosition;
    Vector3 opPosition; ///< The target's second position; for a creation, Euler angles.
    IntValues intValues;
    float floatValue = 0;
    std::string opCode;
    bool playerCommand = false;
};

} // namespace Warloom
