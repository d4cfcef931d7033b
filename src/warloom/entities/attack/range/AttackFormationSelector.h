#pragma once

#include "warloom/entities/attack/range/StoppingDistances.h"
#include "warloom/movement/contracts/MovementFormationSelector.h"

namespace Warloom {

/// Where a unit stands to attack.
class AttackFormationSelector final : public StoppingDistances {
public:
    static void Describe(Engine::Class<AttackFormationSelector>& type);

    AttackFormationSelector() : StoppingDistances({2, 6}, {5, 10}) {}
    void Init(IAttackComponent& attack) override;

    MovementFormationSelector* MovementFormation() override { return &movementFormation; }
    float GetStoppingDistance(const IFactionEntity* target, bool min,
                              bool onProgressEnableTest) const override;
    bool IsTargetInRange(Vector3 attackPosition, const TargetData<IFactionEntity>& target,
                         bool onProgressEnableTest) const override;

    /// Whether the unit halts as soon as it can strike, short of the place that it was sent to.
    [[nodiscard]] bool StopMovementOnTargetInRange() const { return stopMovementOnTargetInRange; }
    /// Whether the target has walked far enough, and out of reach, for the place to be chosen anew.
    [[nodiscard]] bool MustUpdateAttackPosition(Vector3 lastTargetPosition, Vector3 currTargetPosition,
                                                Vector3 currAttackPosition,
                                                const IFactionEntity* target) const;

private:
    float unitEnableDistance = 2; ///< How near an attacker on its way must be to a unit to halt and strike.
    bool enforceMinStoppingDistance = false;
    float minStoppingDistance = 0.5F;
    bool stopMovementOnTargetInRange = true;
    float updateMvtDistance = 2;
    MovementFormationSelector movementFormation;
};

} // namespace Warloom
