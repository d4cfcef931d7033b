#pragma once

#include "warloom/construction/contracts/IAddableUnit.h"

namespace Warloom {

/// The part of a faction entity at which collectors unload.
class IDropOffTarget : public virtual IAddableUnit {
public:
    /// True for null: a unit that has collected nothing yet.
    [[nodiscard]] virtual bool CanDropResourceType(const ResourceTypeInfo* type) const = 0;
};

} // namespace Warloom
