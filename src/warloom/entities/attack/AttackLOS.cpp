/*
 * Answers whether an attacker can see its target, by an angle test and a linecast. IsInSight looks
 * from the weapon or the entity towards the aim point, and the first test to fail names the error,
 * the angle before the obstacle.
 */
#include "warloom/entities/attack/AttackLOS.h"

#include "engine/collision/Physics.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/helpers/Orders.h"

namespace Warloom {

void AttackLOS::Describe(Engine::Class<AttackLOS>& type) {
    type.Field("enabled", &AttackLOS::enabled);
    type.Field("useWeaponObject", &AttackLOS::useWeaponObject);
    type.Field("angle", &AttackLOS::angle);
    type.Field("obstacleLayerMask", &AttackLOS::obstacleLayerMask);
    type.Field("ignoreRotationX", &AttackLOS::ignoreRotationX);
    type.Field("ignoreRotationY", &AttackLOS::ignoreRotationY);
    type.Field("ignoreRotationZ", &AttackLOS::ignoreRotationZ);
}

ErrorMessage AttackLOS::IsInSight(const TargetData<IFactionEntity>& target, bool ignoreAngle,
                                  bool ignoreObstacle) const {
    // Must stay ahead of the angle test, which answers true while this is off and would refuse the
    // target.
    if (!enabled) {
        return ErrorMessage::none;
    }
    const SceneObject* weapon = useWeaponObject ? sourceAttackComp->WeaponTransform() : nullptr;
    const SceneObject& eye = weapon ? *weapon : sourceAttackComp->GetEntity()->Object();
    const Vector3 aim = WarloomHelper::GetAttackTargetPosition(*sourceAttackComp, target);
    if (!ignoreAngle && IsAngleBlocked(eye.Position(), eye.Rotation(), aim)) {
        return ErrorMessage::LOSAngleBlocked;
    }
    return !ignoreObstacle && IsObstacleBlocked(eye.Position(), aim) ? ErrorMessage::LOSObstacleBlocked
                                                                     : ErrorMessage::none;
}

bool AttackLOS::IsAngleBlocked(Vector3 sourcePosition, Quaternion sourceRotation,
                               Vector3 targetPosition) const {
    if (!enabled) {
        return true;
    }
    // An ignored axis is multiplied by 0: with ignoreRotationY, a direction of (3, 5, 4) becomes
    // (3, 0, 4). The limit itself counts as blocked, so with an angle of 40 a target 39 degrees
    // off passes and one 40 degrees off does not.
    const Vector3 direction =
        (targetPosition - sourcePosition) * Vector3(!ignoreRotationX, !ignoreRotationY, !ignoreRotationZ);
    return Engine::Angle(sourceRotation * Engine::Axis::Forward, direction) >= angle;
}

// With an empty mask nothing can block the view, and the cast is skipped.
bool AttackLOS::IsObstacleBlocked(Vector3 sourcePosition, Vector3 targetPosition) const {
    return enabled && obstacleLayerMask != LayerMask() &&
           Engine::Physics::Linecast(sourcePosition, targetPosition, obstacleLayerMask).has_value();
}

} // namespace Warloom
