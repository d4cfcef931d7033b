#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Warloom {

/// Lists every class of the framework that content may name.
void RegisterFrameworkClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
