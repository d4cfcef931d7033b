/*
 * Couples taking an effect from the pool with starting it: the overloads all end in the first one,
 * which calls OnSpawn on what the pool returns. The caller gets null if the pool yields nothing.
 */
#include "warloom/entities/effects/EffectObjectPool.h"

#include "warloom/entities/contracts/EffectObjectSpawnInput.h"

namespace Warloom {

IEffectObject* EffectObjectPool::Spawn(IEffectObject* effectTemplate, const EffectObjectSpawnInput& input) {
    IEffectObject* effect = ObjectPool::Spawn(effectTemplate);
    if (effect) {
        effect->OnSpawn(input);
    }
    return effect;
}

IEffectObject* EffectObjectPool::Spawn(IEffectObject* effectTemplate, Vector3 spawnPosition) {
    // There is no parent here, and the rotation comes from the template.
    return Spawn(effectTemplate,
                 EffectObjectSpawnInput{{nullptr, false, spawnPosition, RotationData(effectTemplate)}});
}

IEffectObject* EffectObjectPool::Spawn(IEffectObject* effectTemplate, SceneObject* parent) {
    return Spawn(effectTemplate, EffectObjectSpawnInput{{parent, true}});
}

} // namespace Warloom
