#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Warloom {

void RegisterHudClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
