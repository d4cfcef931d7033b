/*
 * Lists weakly the objects that outlive scene loads.
 */
#include "warloom/match/scenes/PersistentObjectRegistry.h"

namespace Warloom::PersistentObjectRegistry {

namespace {
AppStatic<std::vector<Ref<SceneObject>>> persistentObjects;
}

void KeepAcrossLoads(SceneObject& object) {
    Engine::Scene::KeepAcrossLoads(object);
    persistentObjects->emplace_back(&object);
}

void Destroy(SceneObject* object) {
    // Removed by hand, because the object still exists until the frame ends and would otherwise
    // still be listed.
    std::erase(*persistentObjects, object);
    Engine::Destroy(object);
}

std::vector<SceneObject*> AllPersistentObjects() {
    // Objects destroyed elsewhere leave null references behind.
    std::erase(*persistentObjects, nullptr);
    return {persistentObjects->begin(), persistentObjects->end()};
}

} // namespace Warloom::PersistentObjectRegistry
