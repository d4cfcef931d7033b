/*
 * Fills one class registry by passing it through the registration function of each framework
 * folder in turn, so a new folder needs its own call here before content can name its classes.
 */
#include "warloom/FrameworkClasses.h"

#include "warloom/construction/ConstructionClasses.h"
#include "warloom/entities/EntityClasses.h"
#include "warloom/hud/HudClasses.h"
#include "warloom/lobby/LobbyClasses.h"
#include "warloom/match/MatchClasses.h"
#include "warloom/movement/MovementClasses.h"
#include "warloom/opponent/OpponentClasses.h"
#include "warloom/selection/SelectionClasses.h"

namespace Warloom {

void RegisterFrameworkClasses(Engine::ClassRegistry& classes) {
    RegisterMatchClasses(classes);
    RegisterEntityClasses(classes);
    RegisterMovementClasses(classes);
    RegisterConstructionClasses(classes);
    RegisterSelectionClasses(classes);
    RegisterHudClasses(classes);
    RegisterOpponentClasses(classes);
    RegisterLobbyClasses(classes);
}

} // namespace Warloom
