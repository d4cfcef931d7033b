#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"

#include <span>

namespace Warloom {

class IEffectObject;

/// How a hit on certain targets looks and sounds.
struct FactionEntityDependantHitEffectData {
    static void Describe(Engine::Class<FactionEntityDependantHitEffectData>& type);

    /// Shows the first of `effects` that is for the target. `origin` is where the hit came from, if known.
    static void ShowFirst(std::span<FactionEntityDependantHitEffectData> effects, const IEntity& target,
                          Vector3 position, std::optional<Vector3> origin, IEffectObjectPool& effectObjPool,
                          IGameAudioManager& audioMgr);

    FactionEntityTargetPicker picker;
    Ref<IEffectObject> effect;
    bool faceSource = false;
    AudioClipFetcher audio;
};

} // namespace Warloom
