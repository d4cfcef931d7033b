/*
 * Picks how far an attacker stands from a target, as the near or far bound of one of three ranges,
 * and measures its distance to the point it aims at. Init must supply the attack component before
 * DistanceTo is called.
 */
#include "warloom/entities/attack/range/StoppingDistances.h"

#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Orders.h"

namespace Warloom {

void StoppingDistances::Describe(Engine::Class<StoppingDistances>& type) {
    type.Field("unitStoppingDistance", &StoppingDistances::unitStoppingDistance);
    type.Field("buildingStoppingDistance", &StoppingDistances::buildingStoppingDistance);
    type.Field("noTargetStoppingDistance", &StoppingDistances::noTargetStoppingDistance);
}

float StoppingDistances::GetStoppingDistance(const IFactionEntity* target, bool min,
                                             bool /*onProgressEnableTest*/) const {
    const auto bound = [min](const FloatRange& range) { return min ? range.Min() : range.Max(); };
    if (!Engine::Exists(target)) {
        return bound(noTargetStoppingDistance);
    }
    // A range of 2 to 6 with a target of radius 3 gives 5 for min and 9 otherwise.
    return bound(WarloomHelper::IsUnit(*target) ? unitStoppingDistance : buildingStoppingDistance) +
           target->Radius();
}

float StoppingDistances::DistanceTo(const TargetData<IFactionEntity>& target, Vector3 from) const {
    return Engine::Distance(from, WarloomHelper::GetAttackTargetPosition(*source, target));
}

} // namespace Warloom
