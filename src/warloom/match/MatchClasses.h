/*
 * Declares the one call that registers the match's classes.
 */
#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Warloom {

void RegisterMatchClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
