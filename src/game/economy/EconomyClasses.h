#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Game {

void RegisterEconomyClasses(Engine::ClassRegistry& classes);

} // namespace Game
