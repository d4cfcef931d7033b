#pragma once

#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackDistanceHandler.h"
#include "warloom/match/utilities/Range.h"

namespace Warloom {

/// The distances at which an attacker stands from each kind of target, measured from the target's edge.
class StoppingDistances : public IAttackDistanceHandler {
public:
    static void Describe(Engine::Class<StoppingDistances>& type);

    virtual void Init(IAttackComponent& attack) { source = &attack; }
    float GetStoppingDistance(const IFactionEntity* target, bool min,
                              bool onProgressEnableTest) const override;

protected:
    StoppingDistances(FloatRange fromUnit, FloatRange fromOthers)
        : unitStoppingDistance(fromUnit), buildingStoppingDistance(fromOthers),
          noTargetStoppingDistance(fromOthers) {}

    /// To the point at which its attack aims.
    [[nodiscard]] float DistanceTo(const TargetData<IFactionEntity>& target, Vector3 from) const;

    FloatRange unitStoppingDistance;
    FloatRange buildingStoppingDistance;
    FloatRange noTargetStoppingDistance;
    Ref<IAttackComponent> source;
};

} // namespace Warloom
