/*
 * Shows the effect and plays the sound of the first entry whose picker accepts the entity that was
 * hit.
 */
#include "warloom/entities/attack/FactionEntityDependantHitEffectData.h"

#include "warloom/entities/contracts/EffectObjectSpawnInput.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/hud/contracts/IGameAudioManager.h"

namespace Warloom {

void FactionEntityDependantHitEffectData::Describe(Engine::Class<FactionEntityDependantHitEffectData>& type) {
    type.Field("picker", &FactionEntityDependantHitEffectData::picker);
    type.Field("effect", &FactionEntityDependantHitEffectData::effect);
    type.Field("faceSource", &FactionEntityDependantHitEffectData::faceSource);
    type.Field("audio", &FactionEntityDependantHitEffectData::audio);
}

void FactionEntityDependantHitEffectData::ShowFirst(std::span<FactionEntityDependantHitEffectData> effects,
                                                    const IEntity& target, Vector3 position,
                                                    std::optional<Vector3> origin,
                                                    IEffectObjectPool& effectObjPool,
                                                    IGameAudioManager& audioMgr) {
    // Order matters: an entry that accepts everyone hides those after it, so narrow entries belong
    // in front. If none accepts the target, nothing is shown or played.
    const auto hit =
        std::ranges::find_if(effects, [&](const auto& entry) { return entry.picker.IsValidTarget(&target); });
    if (hit == effects.end()) {
        return;
    }
    // The effect turns to the origin only when the entry asks for it and an origin is known;
    // otherwise it gets the default rotation.
    const RotationData rotation = hit->faceSource && origin
                                      ? RotationData(RotationType::lookAtPosition, *origin, true)
                                      : RotationData();
    // The effect has no parent and stays at the given position, while the sound comes from the
    // target's own audio source.
    effectObjPool.Spawn(hit->effect, EffectObjectSpawnInput{{nullptr, false, position, rotation}});
    audioMgr.PlaySFX(target.AudioSourceComponent(), hit->audio);
}

} // namespace Warloom
