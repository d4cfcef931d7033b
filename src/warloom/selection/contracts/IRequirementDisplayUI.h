#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "warloom/match/contracts/IPoolableObject.h"
#include "warloom/match/pooling/PoolableObjectSpawnInput.h"

namespace Warloom {

struct RequirementDisplayUISpawnInput : PoolableObjectSpawnInput {
    Engine::Sprite icon;
    bool hasRequirement = false;
    int amount = 0;
};

/// Shows one thing that a task needs, and whether the player has it.
class IRequirementDisplayUI : public virtual IPoolableObject {
public:
    virtual void OnSpawn(const RequirementDisplayUISpawnInput& input) = 0;
    virtual void Despawn() = 0;
};

} // namespace Warloom
