#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Warloom {

void RegisterSelectionClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
