#pragma once

#include "warloom/entities/contracts/IAttackObject.h"

namespace Warloom {

/// One muzzle of an attack: what it fires, from where, and when.
struct AttackObjectSource {
    static void Describe(Engine::Class<AttackObjectSource>& type);

    /// Logs what it lacks; such a source fires nothing.
    void Init(IGameLoggingService& logger, const IAttackComponent& sourceAttackComp, int listIndex);
    /// Fires at the component's present target.
    IAttackObject* Launch(IAttackManager& attackMgr, IAttackComponent& sourceAttackComp) const;

    Ref<IAttackObject> attackObject;
    Ref<SceneObject> launchPosition;
    Vector3 launchRotationAngles;
    float preDelayTime = 0;    ///< Seconds before it fires.
    float postDelayTime = 0;   ///< Seconds from then until the next step.
    float launchDelayTime = 0; ///< Seconds for which the projectile stays at `delayParentObject`.
    bool damageInDelay = false;
    Ref<SceneObject> delayParentObject;
    int index = 0;
};

} // namespace Warloom
