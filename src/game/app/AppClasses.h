#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Game {

void RegisterAppClasses(Engine::ClassRegistry& classes);

} // namespace Game
