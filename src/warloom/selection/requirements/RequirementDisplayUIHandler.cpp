/*
 * Lends requirement elements out of a pool, filling each one as it leaves and hiding it before the
 * pool takes it back.
 */
#include "warloom/selection/requirements/RequirementDisplayUIHandler.h"

#include "warloom/match/contracts/IGameLoggingService.h"

namespace Warloom {

void RequirementDisplayUIHandler::Describe(Engine::Class<RequirementDisplayUIHandler>& type) {
    type.Base<ObjectPoolBase>();
    type.Field("template", &RequirementDisplayUIHandler::elementTemplate);
}

void RequirementDisplayUIHandler::OnObjectPoolInit() {
    logger->RequireValid(elementTemplate, Format("[{0}] 'Prefab' field must be assigned!", ClassName()),
                         this);
}

// Returns null when the pool yields no element, so the caller has to test the result before using
// it.
IRequirementDisplayUI* RequirementDisplayUIHandler::Spawn(const RequirementDisplayUISpawnInput& input) {
    IRequirementDisplayUI* element = ObjectPool::Spawn(elementTemplate);
    if (element) {
        element->OnSpawn(input);
    }
    return element;
}

void RequirementDisplayUIHandler::Despawn(IRequirementDisplayUI& instance, bool destroyed) {
    // The element goes dark first, since the pool may lend it out again once it has it back.
    instance.Despawn();
    ObjectPool::Despawn(instance, destroyed);
}

} // namespace Warloom
