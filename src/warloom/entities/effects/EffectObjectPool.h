/*
 * Joins the generic object pool to the effect pool interface, so that callers spawn and despawn
 * through IEffectObjectPool.
 */
#pragma once

#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/match/pooling/ObjectPool.h"

namespace Warloom {

/// The match's pool of effects.
class EffectObjectPool final : public ObjectPool<IEffectObject>, public virtual IEffectObjectPool {
public:
    const ActiveInstances& ActiveDic() override { return ObjectPool::ActiveDic(); }

    IEffectObject* Spawn(IEffectObject* effectTemplate, const EffectObjectSpawnInput& input) override;
    IEffectObject* Spawn(IEffectObject* effectTemplate, Vector3 spawnPosition) override;
    IEffectObject* Spawn(IEffectObject* effectTemplate, SceneObject* parent) override;
    // `destroyed` tells the pool that the instance itself is going away; EffectObject passes true
    // from its destroy hook and leaves it false on a normal end.
    void Despawn(IEffectObject& instance, bool destroyed = false) override {
        ObjectPool::Despawn(instance, destroyed);
    }
};

} // namespace Warloom
