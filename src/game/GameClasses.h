#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Game {

/// Lists every class above the engine that content may name: the framework's and the game's.
void RegisterAllClasses(Engine::ClassRegistry& classes);

} // namespace Game
