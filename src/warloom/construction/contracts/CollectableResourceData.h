#pragma once

#include "warloom/entities/animation/AnimatorOverrideControllerFetcher.h"
#include "warloom/entities/contracts/TargetPicker.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"

namespace Warloom {

class IEffectObject;

/// What one collecting unit does with one resource type. The collector reads all of it, taking `amount` from
/// the resource at each step; the drop-off source reads the type, `amount` as how much it carries, and the
/// look and sound of carrying.
struct CollectableResourceData {
    static void Describe(Engine::Class<CollectableResourceData>& type);

    Ref<ResourceTypeInfo> type;
    AudioClipFetcher orderAudio;
    int amount = 0;
    AnimatorOverrideControllerFetcher animatorOverrideController;
    Ref<SceneObject> enableObject; ///< Shown while collecting, or while carrying.
    AudioClipFetcher enableAudio;
    Ref<IEffectObject> sourceEffect;
    Ref<IEffectObject> targetEffect;
    AudioClipFetcher progressAudio;
    bool loopProgressAudio = false; ///< Loop the progress sound from the start in place of once a step.
};

/// Picks resource types.
using ResourceTypeTargetPicker = ListTargetPicker<ResourceTypeInfo>;

} // namespace Warloom
