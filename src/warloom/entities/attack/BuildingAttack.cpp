/*
 * Measures a building's reach through its distance handler, and ends progress on a target that is
 * out of reach or behind an obstacle.
 */
#include "warloom/entities/attack/BuildingAttack.h"

namespace Warloom {

void BuildingAttack::Describe(Engine::Class<BuildingAttack>& type) {
    type.Base<FactionEntityAttack>();
    type.Field("attackDistance", &BuildingAttack::attackDistance);
}

bool BuildingAttack::IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) {
    return attackDistance.IsTargetInRange(sourcePosition, testTarget, false);
}

float BuildingAttack::GetProgressRange() {
    return attackDistance.GetStoppingDistance(Target().instance, false, false);
}

bool BuildingAttack::MustStopProgress() {
    // The obstacle test comes last and runs only when the base test and the range test both let
    // the target stand.
    const Vector3 position = GetEntity()->Object().Position();
    return FactionEntityAttack::MustStopProgress() || !IsTargetInRange(position, target) ||
           LineOfSight().IsObstacleBlocked(position, AimPoint());
}

} // namespace Warloom
