#pragma once

namespace Engine {
class ClassRegistry;
}

namespace Warloom {

/// Lists the entities, their parts and the combat services for content.
void RegisterEntityClasses(Engine::ClassRegistry& classes);

} // namespace Warloom
