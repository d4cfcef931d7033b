/*
 * Gives pooled components their match services once through Init, and their place through OnSpawn
 * at each spawn.
 */
#include "warloom/match/pooling/PoolableObject.h"

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void PoolableObject::Describe(Engine::Class<PoolableObject>& type) {
    type.Base<Component>();
    type.Field("code", &PoolableObject::code);
}

void PoolableObject::Init(IGameManager& manager) {
    gameMgr = &manager;
    logger = manager.GetService<IGameLoggingService>();
    OnPoolableObjectInit();
}

void PoolableObject::OnSpawn(const PoolableObjectSpawnInput& input) {
    // The parent comes first, since a local position is relative to it; the rotation comes last,
    // since looking at a point depends on the position.
    Object().SetParent(input.parent);
    if (input.useLocalTransform) {
        Object().SetLocalPosition(input.spawnPosition);
    } else {
        Object().SetPosition(input.spawnPosition);
    }
    input.spawnRotation.Apply(Object(), input.useLocalTransform);
}

} // namespace Warloom
