#pragma once

#include "warloom/entities/contracts/EffectObjectSpawnInput.h"
#include "warloom/entities/contracts/IEffectObject.h"

namespace Warloom {

/// One launch of a projectile.
struct AttackObjectSpawnInput : EffectObjectSpawnInput {
    Ref<IAttackComponent> source;
    int sourceFactionID = -1;
    int launcherSourceIndex = 0;
    Ref<IFactionEntity> target;
    Vector3 targetPosition; ///< The aim point at the launch.
    float delayTime = 0;    ///< Seconds for which it stays at `delayParent` before it flies.
    bool damageInDelay = false;
    Ref<SceneObject> delayParent;
    bool damageFriendly = false;
};

/// A projectile.
class IAttackObject : public virtual IEffectObject {
public:
    [[nodiscard]] virtual const AttackObjectSpawnInput& Data() const = 0;
    [[nodiscard]] bool InDelay() const { return DelayTime() > 0; }
    /// Seconds until it flies.
    [[nodiscard]] virtual float DelayTime() const = 0;

    using IEffectObject::OnSpawn;
    virtual void OnSpawn(const AttackObjectSpawnInput& input) = 0;
};

} // namespace Warloom
