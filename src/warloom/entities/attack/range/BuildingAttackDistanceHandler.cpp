/*
 * Accepts a building's target when its distance, with the building's radius added, lies between
 * the least and greatest stopping distance.
 */
#include "warloom/entities/attack/range/BuildingAttackDistanceHandler.h"

namespace Warloom {

bool BuildingAttackDistanceHandler::IsTargetInRange(Vector3 attackPosition,
                                                    const TargetData<IFactionEntity>& target,
                                                    bool /*onProgressEnableTest*/) const {
    // Its own radius deliberately counts against its reach.
    const float distance = DistanceTo(target, attackPosition) + source->GetEntity()->Radius();
    // Both ends count as in range: with limits 0 and 10 and radius 3, 7 passes and 8 fails.
    return distance >= GetStoppingDistance(target.instance, true, false) &&
           distance <= GetStoppingDistance(target.instance, false, false);
}

} // namespace Warloom
