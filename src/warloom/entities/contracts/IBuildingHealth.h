#pragma once

#include "warloom/entities/contracts/IFactionEntityHealth.h"

namespace Warloom {

class IBuildingHealth : public virtual IFactionEntityHealth {
public:
    [[nodiscard]] virtual IBuilding* GetBuilding() const = 0;
    /// Seconds from 1 health to the maximum without builders, when buildings grow with time.
    [[nodiscard]] virtual float BuildTime() const = 0;
    /// Whether the faction can pay for that much health; it pays when `takeResources` is set.
    virtual bool CanRepair(int healthToAdd, bool takeResources) = 0;
};

} // namespace Warloom
