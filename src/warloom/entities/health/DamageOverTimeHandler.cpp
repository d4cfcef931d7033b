/*
 * Counts the ticks of one damage effect; it deals no damage itself but tells the caller when a
 * tick is due.
 */
#include "warloom/entities/health/DamageOverTimeHandler.h"

namespace Warloom {

DamageOverTimeHandler::DamageOverTimeHandler(DamageOverTimeData data, int damage, IEntity* source,
                                             float initialCycleDuration)
    : data(data), damage(damage), source(source), remainingCycles(std::max(data.cycles, 0)) {
    cycleTimer.Reload(initialCycleDuration);
}

bool DamageOverTimeHandler::Update() {
    if (!cycleTimer.ModifiedDecrease()) {
        return false;
    }
    cycleTimer.Reload(data.cycleDuration);
    // Three cycles end with the third tick, as 3 falls to 0; 0 cycles fall to -1 with the first.
    // An infinite effect leaves the count alone.
    hasEnded = !data.infinite && --remainingCycles < 1;
    return true;
}

} // namespace Warloom
