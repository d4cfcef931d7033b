#include "warloom/lobby/LobbyClasses.h"

#include "warloom/lobby/DevTools.h"
#include "warloom/lobby/LobbyServices.h"
#include "warloom/lobby/LobbyUIManager.h"
#include "warloom/lobby/LocalLobbyFactionSlot.h"
#include "warloom/lobby/LocalLobbyManager.h"
#include "warloom/lobby/MainMenu.h"

namespace Warloom {

void RegisterLobbyClasses(Engine::ClassRegistry& classes) {
    classes
        .Add<PendingTasksAutoCompleter, AutoBuildingConstructor, FactionResourceSetter, FactionLimitSetter>();
    classes.Add<LocalLobbyManager, LocalLobbyUIManager, LocalLobbyFactionSlot, LobbyLogger, LobbyAudioManager,
                LobbyPlayerMessageUIHandler, MainMenu>();
}

} // namespace Warloom
