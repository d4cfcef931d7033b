#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

/// Sends the opponent's collector units to the resources that it has been given to gather.
class INPCResourceCollector : public virtual INPCComponent {
public:
    virtual void AddResourceToCollect(IResource* resource) = 0;
    virtual void RemoveResourceToCollect(IResource* resource) = 0;
    /// Sends collectors until the resource has `targetCollectorsAmount` workers; `force` may take busy ones.
    virtual void OnResourceCollectionRequest(IResource* resource, int targetCollectorsAmount,
                                             int& assignedCollectors, bool force) = 0;
};

} // namespace Warloom
