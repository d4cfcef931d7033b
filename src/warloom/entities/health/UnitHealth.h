#pragma once

#include "warloom/entities/contracts/IUnitHealth.h"
#include "warloom/entities/health/FactionEntityHealth.h"

namespace Warloom {

class UnitHealth final : public FactionEntityHealth, public virtual IUnitHealth {
public:
    static void Describe(Engine::Class<UnitHealth>& type);

    EntityType GetEntityType() const override { return EntityType::unit; }
    IUnit* GetUnit() const override { return unit; }

private:
    void OnEntityHealthInit() override;
    void OnHealthUpdated(const HealthUpdateArgs& args) override;
    void OnDestroyed(const DeadEventArgs& args) override;
    /// Rests while no damage over time is left to tick, until some is added.
    void OnFrame() override;

    Ref<IUnit> unit;
    bool stopMovingOnDamage = false;
};

} // namespace Warloom
