/*
 * Declares the function that registers the production classes with a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Warloom {

void RegisterProductionClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
