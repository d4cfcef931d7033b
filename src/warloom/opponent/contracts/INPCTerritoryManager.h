#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

/// Makes the opponent claim more of the map with further building centres.
class INPCTerritoryManager : public virtual INPCComponent {
public:
    /// Sends one request for a centre, unless expansion on demand is off.
    virtual void OnExpandRequest() = 0;
};

} // namespace Warloom
