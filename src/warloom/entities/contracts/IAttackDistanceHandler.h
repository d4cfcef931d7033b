#pragma once

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/TargetData.h"

namespace Warloom {

class MovementFormationSelector;

/// How far from its target an attacker stands. `onProgressEnableTest` asks for the reach at which an attacker
/// on its way may halt and strike.
class IAttackDistanceHandler {
public:
    virtual ~IAttackDistanceHandler() = default;

    /// How attackers are placed around a target; null for those that never move.
    [[nodiscard]] virtual MovementFormationSelector* MovementFormation() = 0;
    /// From the target's centre: the least when `min`, else the most.
    [[nodiscard]] virtual float GetStoppingDistance(const IFactionEntity* target, bool min,
                                                    bool onProgressEnableTest) const = 0;
    [[nodiscard]] virtual bool IsTargetInRange(Vector3 attackPosition,
                                               const TargetData<IFactionEntity>& target,
                                               bool onProgressEnableTest) const = 0;
};

} // namespace Warloom
