#pragma once

#include "warloom/entities/contracts/IEntityComponentTaskInput.h"

namespace Warloom {

/// A task that launches one element of the IUpgrade on its `Object`.
class IUpgradeTask : public virtual IEntityComponentTaskInput {
public:
    [[nodiscard]] virtual int UpgradeIndex() const = 0;
};

} // namespace Warloom
