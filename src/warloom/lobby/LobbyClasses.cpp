#include "warloom/lobby/LobbyClasses.h"

#include "warloom/lobby/DevTools.h"

namespace Warloom {

void RegisterLobbyClasses(Engine::ClassRegistry& classes) {
    classes
        .Add<PendingTasksAutoCompleter, AutoBuildingConstructor, FactionResourceSetter, FactionLimitSetter>();
}

} // namespace Warloom
