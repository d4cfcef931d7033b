/*
 * Adds the classes of the match to the engine's class registry. The list is explicit: a new class
 * is not added by this function until one of the calls names it, and its header belongs among the
 * includes above.
 */
#include "warloom/match/MatchClasses.h"

#include "warloom/match/GameControlsManager.h"
#include "warloom/match/GameLogger.h"
#include "warloom/match/GameManager.h"
#include "warloom/match/GlobalEventPublisher.h"
#include "warloom/match/commands/InputManager.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/factions/FactionDefeatHandler.h"
#include "warloom/match/factions/InitialFactionEntitiesSpawner.h"
#include "warloom/match/time/TimeModifier.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {

void RegisterMatchClasses(Engine::ClassRegistry& classes) {
    classes.Add<GameManager, GameLogger, GlobalEventPublisher, InputManager, TimeModifier,
                GameControlsManager>();
    classes.Add<FactionDefeatHandler, InitialFactionEntitiesSpawner>();
    classes.Add<ControlType, FactionTypeInfo, NPCType>();
}

} // namespace Warloom
