#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class IFactionResourceHandler;

/// The stocks of one faction slot.
class IFactionSlotResourceManager : public virtual Engine::Tracked {
public:
    using Handlers = OrderedMap<const ResourceTypeInfo*, IFactionResourceHandler*>;

    /// One for each type of the map, in the map's order.
    [[nodiscard]] virtual const Handlers& ResourceHandlers() const = 0;
    /// Null for a type that the map does not use.
    [[nodiscard]] IFactionResourceHandler* FindHandler(const ResourceTypeInfo* type) const {
        const auto* found = ResourceHandlers().Find(type);
        return found ? *found : nullptr;
    }

    /// The share of a cost that must be in stock for it to count as affordable; at most 1.
    [[nodiscard]] virtual float ResourceNeedRatio() const = 0;
    virtual void SetResourceNeedRatio(float ratio) = 0;
};

} // namespace Warloom
