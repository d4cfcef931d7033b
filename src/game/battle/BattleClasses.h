#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Game {

void RegisterBattleClasses(Engine::ClassRegistry& classes);

} // namespace Game
