#pragma once

#include "warloom/match/contracts/EventArgs.h"

namespace Warloom {

/// One faction's components of kind T, kept up to date.
template <class T> class IEntityComponentTracker : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual const std::vector<Ref<T>>& Components() const = 0;
    /// Stops keeping the list up to date.
    virtual void Disable() = 0;

    Event<IEntityComponentTracker&, const EntityComponentEventArgs<T>&> ComponentAdded;
    /// Its tasks have changed. Deliberately raised for the components of every faction.
    Event<IEntityComponentTracker&, const EntityComponentEventArgs<T>&> ComponentUpdated;
    Event<IEntityComponentTracker&, const EntityComponentEventArgs<T>&> ComponentRemoved;
};

} // namespace Warloom
