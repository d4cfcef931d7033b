#pragma once

#include "warloom/entities/contracts/IEntityTargetComponent.h"

namespace Warloom {

enum class DropOffState {
    inactive,  ///< The collector may work.
    ready,     ///< About to set off with its load.
    active,    ///< On its way to the drop-off target.
    goingBack, ///< Unloaded, and on its way back to its resource.
};

/// The part of a collecting unit that carries its load to a drop-off target.
class IDropOffSource : public virtual IEntityTargetComponent {
public:
    [[nodiscard]] virtual IUnit* GetUnit() const = 0;
    [[nodiscard]] virtual DropOffState State() const = 0;
    /// In the order of the map's resource types.
    [[nodiscard]] virtual const OrderedMap<Ref<ResourceTypeInfo>, int>& CollectedResources() const = 0;
    [[nodiscard]] virtual int CollectedResourcesSum() const = 0;
    [[nodiscard]] virtual int GetMaxCapacity(const ResourceTypeInfo* type) const = 0;
    [[nodiscard]] virtual bool HasReachedMaxCapacity(const ResourceTypeInfo* type) const = 0;

    virtual void UpdateCollectedResources(ResourceTypeInfo* type, int value) = 0;
    /// Without `force`, only with a full load. `type` may be null.
    virtual bool AttemptStartDropOff(bool force, ResourceTypeInfo* type) = 0;
    virtual void Unload() = 0;
    /// The load stays.
    virtual void Cancel() = 0;

    Event<IDropOffSource&> CollectedResourcesUpdated;
    Event<IDropOffSource&> DropOffStateUpdated;
    Event<IDropOffSource&> DropOffUnloaded;
};

} // namespace Warloom
