/*
 * Fills one registry by passing it to the framework and then to each area of the game, whose own
 * functions hold the actual class lists.
 */
#include "game/GameClasses.h"

#include "game/app/AppClasses.h"
#include "game/battle/BattleClasses.h"
#include "game/battle/puzzle/PuzzleClasses.h"
#include "game/economy/EconomyClasses.h"
#include "warloom/FrameworkClasses.h"

namespace Game {

void RegisterAllClasses(Engine::ClassRegistry& classes) {
    Warloom::RegisterFrameworkClasses(classes);
    RegisterAppClasses(classes);
    RegisterEconomyClasses(classes);
    RegisterBattleClasses(classes);
    RegisterPuzzleClasses(classes);
    RegisterTutorialClasses(classes);
}

} // namespace Game
