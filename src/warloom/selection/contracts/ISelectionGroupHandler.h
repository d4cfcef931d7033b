/*
 * Declares the service through which other code reaches the stored selection groups.
 */
#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/selection/contracts/ISelectionGroup.h"

namespace Warloom {

class ISelectionGroupHandler : public virtual IPreRunGameService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(ISelectionGroupHandler); }

    /// Whether the groups answer to keys.
    [[nodiscard]] virtual bool IsActive() const = 0;
    // The handler here returns pointers to groups that it owns, so callers must not delete them.
    [[nodiscard]] virtual std::vector<ISelectionGroup*> Groups() = 0;
};

} // namespace Warloom
