#pragma once

#include "warloom/entities/health/EntityHealthState.h"

#include <span>

namespace Warloom {

/// Moves an entity through its health states, entering every one that it passes.
class EntityHealthStateHandler {
public:
    /// `newStates` rise in health, and stay their owner's.
    void Reset(std::span<EntityHealthState> newStates, const IEntityHealth& health);
    void Update(bool healthIncrease, const IEntityHealth& health);

private:
    std::span<EntityHealthState> states;
    std::size_t reached = 0; ///< How many states lie at or below the current one.
};

} // namespace Warloom
