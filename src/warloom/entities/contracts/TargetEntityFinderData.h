#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"

namespace Warloom {

/// How a target component looks for targets by itself.
struct TargetEntityFinderData {
    static void Describe(Engine::Class<TargetEntityFinderData>& type);

    bool enabled = false;
    float reloadTime = 5; ///< Seconds between two searches.
    float range = 10;
    bool idleOnly = true;
    EntityTargetPicker typePicker;
    Ref<SceneObject> center;
};

} // namespace Warloom
