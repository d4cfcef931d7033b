#pragma once

#include "warloom/entities/attack/FactionEntityAttack.h"
#include "warloom/entities/attack/range/BuildingAttackDistanceHandler.h"

namespace Warloom {

/// The attack of a building: it holds a target only while that stays within reach and in sight.
class BuildingAttack final : public FactionEntityAttack {
public:
    static void Describe(Engine::Class<BuildingAttack>& type);

    IAttackDistanceHandler& AttackDistanceHandler() override { return attackDistance; }
    bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) override;
    float GetProgressRange() override;

private:
    void OnAttackInit() override { attackDistance.Init(*this); }
    bool MustStopProgress() override;

    BuildingAttackDistanceHandler attackDistance;
};

} // namespace Warloom
