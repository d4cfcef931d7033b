#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

/// Keeps some of one capacity resource, such as population, free.
class INPCCapacityResourceManager : public virtual INPCComponent {
public:
    [[nodiscard]] virtual ResourceTypeInfo* TargetCapacityResource() const = 0;
    /// Drawn anew at each read.
    [[nodiscard]] virtual bool IsTargetCapacityReached() const = 0;
    virtual bool OnIncreaseCapacityRequest() = 0;
};

} // namespace Warloom
