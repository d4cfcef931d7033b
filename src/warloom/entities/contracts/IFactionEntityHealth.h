#pragma once

#include "warloom/entities/contracts/IEntityHealth.h"

namespace Warloom {

class DamageOverTimeHandler;

struct DamageOverTimeData {
    static void Describe(Engine::Class<DamageOverTimeData>& type);

    bool infinite = false;
    float cycleDuration = 0; ///< Seconds between two ticks.
    int cycles = 0;
};

/// The health of something that can be attacked.
class IFactionEntityHealth : public virtual IEntityHealth {
public:
    [[nodiscard]] virtual IFactionEntity* GetFactionEntity() const = 0;
    [[nodiscard]] virtual bool CanBeAttacked() const = 0;
    virtual void SetCanBeAttacked(bool value) = 0;
    /// The point at which `source` aims.
    [[nodiscard]] virtual Vector3 GetAttackTargetPosition(const IEntity* source) const = 0;

    [[nodiscard]] virtual const std::vector<DamageOverTimeHandler>& DOTHandlers() const = 0;
    /// `damage` is that of one tick; the first comes after `initialCycleDuration` seconds.
    virtual void AddDamageOverTime(DamageOverTimeData nextDOTData, int damage, IEntity* source,
                                   float initialCycleDuration = 0) = 0;
};

} // namespace Warloom
