#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IEffectObject;

/// Makes an object blink while the effect beside it runs. Content binds it to the effect's callback lists.
class FlashEffectObject final : public Engine::Component {
public:
    static void Describe(Engine::Class<FlashEffectObject>& type);

    /// Flashes now and after every cycle.
    void EnableFlash();
    void DisableFlash() { flashRoutine.Stop(); }
    void Flash();

private:
    Routine FlashRepeatedly();

    float cycleDuration = 0.2F; ///< Seconds.
    Ref<SceneObject> flashingObject;
    Ref<IEffectObject> effectObject;
    RoutineHandle flashRoutine;
};

} // namespace Warloom
