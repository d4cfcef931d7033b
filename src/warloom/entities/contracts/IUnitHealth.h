/*
 * Narrows the health part of an attackable entity to a unit's.
 */
#pragma once

#include "warloom/entities/contracts/IFactionEntityHealth.h"

namespace Warloom {

class IUnitHealth : public virtual IFactionEntityHealth {
public:
    [[nodiscard]] virtual IUnit* GetUnit() const = 0;
};

} // namespace Warloom
