#pragma once

#include "warloom/match/pooling/PoolableObjectSpawnInput.h"

namespace Warloom {

/// Where an effect appears and how long it lasts: `{{parent, useLocalTransform, position, rotation}, ...}`.
struct EffectObjectSpawnInput : PoolableObjectSpawnInput {
    bool enableLifeTime = true; ///< Without a life time it stays until it is deactivated.
    bool useDefaultLifeTime = true;
    float customLifeTime = 0; ///< Seconds.
};

} // namespace Warloom
