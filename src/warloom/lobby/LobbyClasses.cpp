/*
 * Hands the lobby folder's classes to the engine's class registry in three calls, with no logic of
 * its own.
 */
#include "warloom/lobby/LobbyClasses.h"

#include "warloom/lobby/BarracksDoorSystem.h"
#include "warloom/lobby/DevTools.h"
#include "warloom/lobby/FarmStateHandler.h"
#include "warloom/lobby/InfiniteRotation.h"
#include "warloom/lobby/LobbyServices.h"
#include "warloom/lobby/LobbyUIManager.h"
#include "warloom/lobby/LocalLobbyFactionSlot.h"
#include "warloom/lobby/LocalLobbyManager.h"
#include "warloom/lobby/MainMenu.h"
#include "warloom/lobby/ModelHeightModifier.h"
#include "warloom/lobby/OpenTreasureHandler.h"

namespace Warloom {

void RegisterLobbyClasses(Engine::ClassRegistry& classes) {
    classes
        .Add<PendingTasksAutoCompleter, AutoBuildingConstructor, FactionResourceSetter, FactionLimitSetter>();
    classes.Add<FarmStateHandler, BarracksDoorSystem, BuildingModelHeightModifier,
                VehicleUnitDestroyHeightModifier, InfiniteRotation, OpenTreasureHandler>();
    // LobbyManagerBase is not listed: it is a template, and its DescribeBase takes the derived
    // class's description, so a concrete lobby can add the shared fields and actions to its own.
    classes.Add<LocalLobbyManager, LocalLobbyUIManager, LocalLobbyFactionSlot, LobbyLogger, LobbyAudioManager,
                LobbyPlayerMessageUIHandler, MainMenu>();
}

} // namespace Warloom
