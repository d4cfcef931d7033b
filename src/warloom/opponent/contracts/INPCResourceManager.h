#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

/// What the opponent gathers, and how much of a cost it waits for.
class INPCResourceManager : public virtual INPCComponent {
public:
    /// Asks for whatever of the inputs the faction lacks: collectors, or capacity.
    virtual bool OnIncreaseMissingResourceRequest(std::span<const ResourceInput> requiredResources) = 0;
};

} // namespace Warloom
