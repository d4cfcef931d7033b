/*
 * Prices a unit by its name and turns a depth along the lane into a move-attack order for it.
 */
#include "game/battle/Lane.h"

#include "warloom/entities/kinds/Unit.h"

namespace Game {

int priceOf(const Warloom::Unit& unit) {
    return unit.Name() == FlamerName ? 100 : 50;
}

void march(Warloom::Unit& unit, int z, bool playerCommand) {
    unit.move(Lane::at(z), playerCommand, /*isMoveAttackRequest=*/true, /*inMoveAttackChain=*/true,
              /*isMoveAttackSource=*/false);
}

} // namespace Game
