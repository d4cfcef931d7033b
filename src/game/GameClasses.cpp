#include "game/GameClasses.h"

#include "warloom/FrameworkClasses.h"

namespace Game {

void RegisterAllClasses(Engine::ClassRegistry& classes) {
    Warloom::RegisterFrameworkClasses(classes);
}

} // namespace Game
