/*
 * Waits for an entity's death, then sets an animator flag and spawns an effect on the entity.
 * OnEntityPostInit looks up the effect pool and subscribes to the entity's health, and
 * HandleEntityDead uses both.
 */
#include "warloom/lobby/OpenTreasureHandler.h"

#include "engine/animation/Animator.h"
#include "warloom/entities/contracts/EffectObjectSpawnInput.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void OpenTreasureHandler::Describe(Engine::Class<OpenTreasureHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("animator", &OpenTreasureHandler::animator);
    type.Field("openChestStateParam", &OpenTreasureHandler::openChestStateParam);
    type.Field("openEffect", &OpenTreasureHandler::openEffect);
}

void OpenTreasureHandler::OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) {
    effectObjPool = gameMgr.GetService<IEffectObjectPool>();
    // Without an animator nothing is subscribed, so the effect is not spawned either.
    if (!animator) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            "[OpenTreasureHandler] The 'Animator' field must be assigned!", this);
        return;
    }
    // An entity without health has no death to report, so its chest stays shut.
    if (entity.Health()) {
        entity.Health()->EntityDead.Subscribe(this, &OpenTreasureHandler::HandleEntityDead);
    }
}

void OpenTreasureHandler::HandleEntityDead(IEntity& entity, const DeadEventArgs& /*args*/) {
    if (animator) {
        animator->SetBool(openChestStateParam, true);
    }
    if (effectObjPool) {
        IEffectObject* effect = openEffect.Output();
        effectObjPool->Spawn(effect, EffectObjectSpawnInput{{.parent = &entity.Object(),
                                                             .useLocalTransform = true,
                                                             .spawnRotation = RotationData(effect)}});
    }
    // Health is present here because the subscription was made through it. Dropping that
    // subscription keeps the opening to a single time.
    entity.Health()->EntityDead.Unsubscribe(this, &OpenTreasureHandler::HandleEntityDead);
}

} // namespace Warloom
