/*
 * Defines what a border visual is given and must do: OnSpawn fits it to a border, Despawn gives it
 * up.
 */
#pragma once

#include "warloom/match/contracts/IPoolableObject.h"
#include "warloom/match/pooling/PoolableObjectSpawnInput.h"

namespace Warloom {

struct BorderObjectSpawnInput : PoolableObjectSpawnInput {
    // Without it a visual finds no centre to stand on.
    Ref<IBorder> border;
};

/// A pooled visual of a territory.
class IBorderObject : public virtual IPoolableObject {
public:
    virtual void OnSpawn(const BorderObjectSpawnInput& input) = 0;
    virtual void Despawn() = 0;
};

} // namespace Warloom
