/*
 * Works out where an attack aims, how wide its target is and whether an obstacle blocks the view.
 * The overloads that take an attack component or path input unpack it and pass on to the basic
 * ones, and nothing is stored between calls.
 */
#include "warloom/match/helpers/Aiming.h"

#include "warloom/entities/attack/AttackLOS.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IFactionEntityHealth.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/PathDestinationInputData.h"

namespace Warloom::WarloomHelper {

Vector3 GetAttackTargetPosition(const IEntity* sourceEntity, const TargetData<IFactionEntity>& target) {
    if (!target.instance) {
        return target.opPosition;
    }
    const IFactionEntityHealth* health = target.instance->GetFactionEntityHealth();
    // The health component may pick a point that depends on the source; without one, the aim is
    // the object's own position.
    return health ? health->GetAttackTargetPosition(sourceEntity) : target.instance->Object().Position();
}

Vector3 GetAttackTargetPosition(const IAttackComponent& source, const TargetData<IFactionEntity>& target) {
    return GetAttackTargetPosition(source.GetEntity(), target);
}

float GetAttackTargetRadius(const TargetData<IFactionEntity>& target) {
    // A target without an instance is a bare point.
    return target.instance ? target.instance->Radius() : 0;
}

ErrorMessage IsAttackLOSBlocked(IAttackComponent& attackComponent, Vector3 targetPosition,
                                Vector3 testPosition) {
    // The two positions change places in this call. Both are Vector3, so a mix-up would still
    // compile.
    return attackComponent.LineOfSight().IsObstacleBlocked(testPosition, targetPosition)
               ? ErrorMessage::LOSObstacleBlocked
               : ErrorMessage::none;
}

ErrorMessage IsAttackLOSBlocked(const PathDestinationInputData& pathDestinationInput, Vector3 testPosition) {
    const IMovementComponent* movement = pathDestinationInput.refMvtComp;
    // CanAttack has to be tested before the first active attack component is dereferenced below.
    if (!Exists(movement) || !movement->GetEntity()->CanAttack()) {
        return ErrorMessage::undefined;
    }
    return IsAttackLOSBlocked(*movement->GetEntity()->FirstActiveAttackComponent(),
                              pathDestinationInput.target.position, testPosition);
}

} // namespace Warloom::WarloomHelper
