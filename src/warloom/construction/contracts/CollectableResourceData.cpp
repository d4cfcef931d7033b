/*
 * Registers the fields of the collecting data with the engine's type description, each under its
 * member's own name.
 */
#include "warloom/construction/contracts/CollectableResourceData.h"

#include "engine/animation/AnimatorController.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IEffectObject.h"

namespace Warloom {

// Name and member are paired by hand: renaming a member leaves its string unchanged, and a new
// member stays out of the description until it gets a line here.
void CollectableResourceData::Describe(Engine::Class<CollectableResourceData>& type) {
    type.Field("type", &CollectableResourceData::type);
    type.Field("orderAudio", &CollectableResourceData::orderAudio);
    type.Field("amount", &CollectableResourceData::amount);
    type.Field("animatorOverrideController", &CollectableResourceData::animatorOverrideController);
    type.Field("enableObject", &CollectableResourceData::enableObject);
    type.Field("enableAudio", &CollectableResourceData::enableAudio);
    type.Field("sourceEffect", &CollectableResourceData::sourceEffect);
    type.Field("targetEffect", &CollectableResourceData::targetEffect);
    type.Field("progressAudio", &CollectableResourceData::progressAudio);
    type.Field("loopProgressAudio", &CollectableResourceData::loopProgressAudio);
}

} // namespace Warloom
