#pragma once

#include "warloom/entities/health/EntityHealthState.h"

#include <limits>
#include <span>

namespace Warloom {

/// Moves an entity through its health states, entering every one that it passes.
class EntityHealthStateHandler {
public:
    /// `newStates` rise in health, and stay their owner's.
    void Reset(std::span<EntityHealthState> newStates, const IEntityHealth& health);
    void Update(bool healthIncrease, const IEntityHealth& health);

private:
    /// Notes the limits around the reached states for the maximum health now.
    void KeepBounds(int maxHealth);
    void ForgetBounds();

    std::span<EntityHealthState> states;
    std::size_t reached = 0; ///< How many states lie at or below the current one.
    // Most changes of health stay within the current state, which these tell without reading the states.
    int boundsMaxHealth = 0;                       ///< The maximum that the two below were worked out for.
    int floor = std::numeric_limits<int>::min();   ///< The last reached state's lower limit.
    int ceiling = std::numeric_limits<int>::max(); ///< The next state's lower limit.
};

} // namespace Warloom
