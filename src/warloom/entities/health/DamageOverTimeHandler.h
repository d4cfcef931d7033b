#pragma once

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IFactionEntityHealth.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

/// One running effect that hurts an entity in ticks.
class DamageOverTimeHandler {
public:
    DamageOverTimeHandler(DamageOverTimeData data, int damage, IEntity* source, float initialCycleDuration);

    [[nodiscard]] const DamageOverTimeData& Data() const { return data; }
    /// Of one tick.
    [[nodiscard]] int Damage() const { return damage; }
    [[nodiscard]] IEntity* Source() const { return source; }
    [[nodiscard]] int RemainingCycles() const { return remainingCycles; }
    /// Seconds until the next tick.
    [[nodiscard]] float CurrCycleTime() const { return cycleTimer.CurrValue(); }
    [[nodiscard]] bool HasEnded() const { return hasEnded; }

    /// Advances it by this frame, and answers whether a tick is due. There is always at least one.
    [[nodiscard]] bool Update();

private:
    DamageOverTimeData data;
    int damage;
    Ref<IEntity> source;
    int remainingCycles;
    TimeModifiedTimer cycleTimer;
    bool hasEnded = false;
};

} // namespace Warloom
