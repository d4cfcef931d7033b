/*
 * Declares the single entry point that registers the movement classes.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Warloom {

void RegisterMovementClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
