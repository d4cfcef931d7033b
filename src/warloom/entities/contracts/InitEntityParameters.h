#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// How an entity joins the match.
///
/// So that a creation can travel as a command, the record of each kind has an `...Input` form, which names
/// entities by key and is written as JSON. `FromJson` takes members in any order, leaves missing ones at
/// their defaults, and answers none for a text that is no such record.
struct InitEntityParameters {
    bool enforceKey = false; ///< Register it under `key` in place of the next free one.
    int key = 0;
    int factionID = 0; ///< Ignored when `free`.
    bool free = false;
    bool setInitialHealth = false; ///< Start with `initialHealth` in place of the health part's own.
    int initialHealth = 0;
    bool playerCommand = false;
};

struct InitFactionEntityParameters : InitEntityParameters {
    bool giveInitResources = false;
};

} // namespace Warloom
