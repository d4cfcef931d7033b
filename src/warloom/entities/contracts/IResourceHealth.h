#pragma once

#include "warloom/entities/contracts/IEntityHealth.h"

namespace Warloom {

/// How much is left of a deposit.
class IResourceHealth : public virtual IEntityHealth {
public:
    [[nodiscard]] virtual IResource* GetResource() const = 0;
};

} // namespace Warloom
