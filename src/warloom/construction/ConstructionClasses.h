#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

namespace Warloom {

void RegisterConstructionClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
