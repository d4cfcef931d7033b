#pragma once

#include "warloom/entities/attack/range/StoppingDistances.h"

namespace Warloom {

/// The reach of a building, which strikes from where it stands.
class BuildingAttackDistanceHandler final : public StoppingDistances {
public:
    BuildingAttackDistanceHandler() : StoppingDistances({0, 10}, {0, 10}) {}

    MovementFormationSelector* MovementFormation() override { return nullptr; }
    bool IsTargetInRange(Vector3 attackPosition, const TargetData<IFactionEntity>& target,
                         bool onProgressEnableTest) const override;
};

} // namespace Warloom
