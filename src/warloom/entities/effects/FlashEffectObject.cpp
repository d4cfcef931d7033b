/*
 * Blinks an object with a routine that flips its active state every `cycleDuration` seconds, as
 * long as the effect on the same object is running.
 */
#include "warloom/entities/effects/FlashEffectObject.h"

#include "warloom/entities/contracts/IEffectObject.h"

namespace Warloom {

void FlashEffectObject::Describe(Engine::Class<FlashEffectObject>& type) {
    type.Base<Engine::Component>();
    type.Field("cycleDuration", &FlashEffectObject::cycleDuration);
    type.Field("flashingObject", &FlashEffectObject::flashingObject).Required();
    type.Action("EnableFlash", &FlashEffectObject::EnableFlash);
    type.Action("DisableFlash", &FlashEffectObject::DisableFlash);
    type.Action("Flash", &FlashEffectObject::Flash);
}

void FlashEffectObject::EnableFlash() {
    // Stops a loop already under way, as two of them would both flip the object.
    DisableFlash();
    flashRoutine = StartRoutine(FlashRepeatedly());
}

Routine FlashEffectObject::FlashRepeatedly() {
    while (true) {
        Flash();
        co_await Engine::Seconds(cycleDuration);
    }
}

void FlashEffectObject::Flash() {
    if (!effectObject) {
        effectObject = GetComponent<IEffectObject>();
    }
    // While the effect is disabling or inactive, the object keeps the state of the last flip,
    // though the loop goes on.
    if (effectObject && flashingObject && effectObject->State() == EffectObjectState::running) {
        flashingObject->SetActive(!flashingObject->IsActiveSelf());
    }
}

} // namespace Warloom
