/*
 * Turns the settings of one muzzle into the spawn input for a projectile. Init reports an
 * incomplete source and gives a complete one its place in the list. Launch tests the same two
 * settings itself, so it returns null for an incomplete source whether or not Init has run.
 * Target, faction and positions are read afresh at each launch.
 */
#include "warloom/entities/attack/AttackObjectSource.h"

#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/helpers/Orders.h"

namespace Warloom {

void AttackObjectSource::Describe(Engine::Class<AttackObjectSource>& type) {
    type.Field("attackObject", &AttackObjectSource::attackObject);
    type.Field("launchPosition", &AttackObjectSource::launchPosition);
    type.Field("launchRotationAngles", &AttackObjectSource::launchRotationAngles);
    type.Field("preDelayTime", &AttackObjectSource::preDelayTime);
    type.Field("postDelayTime", &AttackObjectSource::postDelayTime);
    type.Field("launchDelayTime", &AttackObjectSource::launchDelayTime);
    type.Field("damageInDelay", &AttackObjectSource::damageInDelay);
    type.Field("delayParentObject", &AttackObjectSource::delayParentObject);
}

void AttackObjectSource::Init(IGameLoggingService& logger, const IAttackComponent& sourceAttackComp,
                              int listIndex) {
    const auto refuse = [&](std::string_view reason) {
        logger.LogError(Format("[AttackObjectSource - {0}] The 'Sources' field includes {1}",
                               sourceAttackComp.GetEntity()->Code(), reason),
                        &sourceAttackComp);
    };
    // Only the first gap is logged: a source lacking both settings is reported for its attack
    // object alone.
    if (!attackObject) {
        refuse("element where the 'Attack Object' is unassigned or assigned to a prefab that does not "
               "include a component extending the 'IAttackObject' interface.");
    } else if (!launchPosition) {
        refuse("one or more elements with the 'Launch Position' field unassigned.");
    } else {
        index = listIndex;
    }
}

IAttackObject* AttackObjectSource::Launch(IAttackManager& attackMgr,
                                          IAttackComponent& sourceAttackComp) const {
    if (!attackObject || !launchPosition) {
        return nullptr;
    }
    // One copy serves both the instance and the position below, so the two describe the same
    // target.
    const TargetData<IFactionEntity> target = sourceAttackComp.Target();
    AttackObjectSpawnInput input;
    input.spawnPosition = launchPosition->Position();
    // The rotation comes from the configured angles alone; how launchPosition is turned plays no
    // part.
    input.spawnRotation = Engine::Euler(launchRotationAngles);
    input.source = &sourceAttackComp;
    input.sourceFactionID = sourceAttackComp.GetEntity()->FactionID();
    input.launcherSourceIndex = index;
    input.target = target.instance;
    input.targetPosition = WarloomHelper::GetAttackTargetPosition(sourceAttackComp, target);
    // Only this delay travels with the projectile. Launch itself does not wait, so preDelayTime
    // and postDelayTime have no effect here.
    input.delayTime = launchDelayTime;
    input.damageInDelay = damageInDelay;
    input.delayParent = delayParentObject;
    input.damageFriendly = sourceAttackComp.EngageOptions().engageFriendly;
    return attackMgr.SpawnAttackObject(attackObject, input);
}

} // namespace Warloom
