/*
 * Judges whether a unit is near enough to strike and whether a walking target has made its chosen
 * place useless. Distances come from StoppingDistances, except that an attacker still on its way
 * to another unit must come within `unitEnableDistance`.
 */
#include "warloom/entities/attack/range/AttackFormationSelector.h"

#include "warloom/match/helpers/Entities.h"

namespace Warloom {

void AttackFormationSelector::Describe(Engine::Class<AttackFormationSelector>& type) {
    type.Base<StoppingDistances>();
    type.Field("unitEnableDistance", &AttackFormationSelector::unitEnableDistance);
    type.Field("enforceMinStoppingDistance", &AttackFormationSelector::enforceMinStoppingDistance);
    type.Field("minStoppingDistance", &AttackFormationSelector::minStoppingDistance);
    type.Field("stopMovementOnTargetInRange", &AttackFormationSelector::stopMovementOnTargetInRange);
    type.Field("updateMvtDistance", &AttackFormationSelector::updateMvtDistance);
    type.Field("movementFormation", &AttackFormationSelector::movementFormation);
}

void AttackFormationSelector::Init(IAttackComponent& attack) {
    StoppingDistances::Init(attack);
    // A value outside the unit range moves to its nearer end: in a range of 2 to 6, 9 becomes 6.
    unitEnableDistance = unitStoppingDistance.Clamp(unitEnableDistance);
}

float AttackFormationSelector::GetStoppingDistance(const IFactionEntity* target, bool min,
                                                   bool onProgressEnableTest) const {
    // With an enable distance of 2 and a target radius of 1 the limit is 3, whatever `min` says.
    // Buildings and bare positions use the base distances.
    if (onProgressEnableTest && Engine::Exists(target) && WarloomHelper::IsUnit(*target)) {
        return unitEnableDistance + target->Radius();
    }
    return StoppingDistances::GetStoppingDistance(target, min, false);
}

bool AttackFormationSelector::IsTargetInRange(Vector3 attackPosition,
                                              const TargetData<IFactionEntity>& target,
                                              bool onProgressEnableTest) const {
    const float distance = DistanceTo(target, attackPosition);
    if (distance > GetStoppingDistance(target.instance, false, onProgressEnableTest)) {
        return false;
    }
    // The smaller value counts, so `minStoppingDistance` can only loosen the limit: 3 and 0.5 give
    // 0.5.
    return !enforceMinStoppingDistance ||
           distance >= std::min(GetStoppingDistance(target.instance, true, false), minStoppingDistance);
}

bool AttackFormationSelector::MustUpdateAttackPosition(Vector3 lastTargetPosition, Vector3 currTargetPosition,
                                                       Vector3 currAttackPosition,
                                                       const IFactionEntity* target) const {
    // Both must hold: a target that walked 3 with a threshold of 2 but is still 5 away within a
    // reach of 6 changes nothing.
    return Engine::Distance(lastTargetPosition, currTargetPosition) > updateMvtDistance &&
           Engine::Distance(currAttackPosition, currTargetPosition) >
               GetStoppingDistance(target, false, false);
}

} // namespace Warloom
