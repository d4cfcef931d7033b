#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class IIdleUnitSelector : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IIdleUnitSelector); }

    /// Adds the local player's idle units to the selection.
    virtual void SelectIdleUnits() = 0;
};

} // namespace Warloom
