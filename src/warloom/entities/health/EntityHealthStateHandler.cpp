/*
 * Tracks how many states of a rising list an entity's health has reached, and toggles states on as
 * it crosses their lower limits. Reset takes the list and enters the state that fits; Update then
 * steps up or down from there, returning early while health stays within the kept bounds.
 */
#include "warloom/entities/health/EntityHealthStateHandler.h"

#include "warloom/entities/contracts/IEntityHealth.h"

namespace Warloom {

void EntityHealthStateHandler::Reset(std::span<EntityHealthState> newStates, const IEntityHealth& health) {
    states = newStates;
    reached = 0;
    ForgetBounds();
    while (reached < states.size() && states[reached].LowerLimit(health.MaxHealth()) <= health.CurrHealth()) {
        EntityHealthState& state = states[reached++];
        // The last state has no upper end here. With ranges 0-20 and 50-100, health 30 counts the
        // first as reached but enters neither.
        if (reached == states.size() || health.CurrHealth() < state.UpperLimit(health.MaxHealth())) {
            state.Toggle(true);
            break;
        }
    }
    KeepBounds(health.MaxHealth());
}

void EntityHealthStateHandler::Update(bool healthIncrease, const IEntityHealth& health) {
    const int maxHealth = health.MaxHealth();
    if (maxHealth == boundsMaxHealth &&
        (healthIncrease ? health.CurrHealth() < ceiling : health.CurrHealth() >= floor)) {
        return;
    }
    const auto hasReached = [&](std::size_t index) {
        return states[index].LowerLimit(health.MaxHealth()) <= health.CurrHealth();
    };
    ForgetBounds();
    if (healthIncrease) {
        while (reached < states.size() && hasReached(reached)) {
            states[reached++].Toggle(true);
        }
    } else {
        // Leaving a state enters the one below it. With lower limits 0, 30 and 60, a fall from 80
        // to 20 takes reached from 3 to 1, toggling the second state, then the first.
        while (reached > 0 && !hasReached(reached - 1)) {
            if (--reached > 0) {
                states[reached - 1].Toggle(true);
            }
        }
    }
    KeepBounds(health.MaxHealth());
}

/// A state's hook may change the health again; the change that it makes then walks the states in full.
void EntityHealthStateHandler::ForgetBounds() {
    boundsMaxHealth = 0; // A maximum is never below 1.
}

void EntityHealthStateHandler::KeepBounds(int maxHealth) {
    boundsMaxHealth = maxHealth;
    floor = reached > 0 ? states[reached - 1].LowerLimit(maxHealth) : std::numeric_limits<int>::min();
    ceiling =
        reached < states.size() ? states[reached].LowerLimit(maxHealth) : std::numeric_limits<int>::max();
}

} // namespace Warloom
