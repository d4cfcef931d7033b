#pragma once

#include "warloom/match/pooling/RotationData.h"

namespace Warloom {

/// Where a pooled object appears. Each pool's own input derives from it.
struct PoolableObjectSpawnInput {
    Ref<SceneObject> parent;
    bool useLocalTransform = false; ///< The position and a `free` rotation are relative to the parent.
    Vector3 spawnPosition;
    RotationData spawnRotation;
};

} // namespace Warloom
