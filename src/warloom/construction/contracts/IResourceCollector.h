#pragma once

#include "warloom/entities/contracts/IEntityTargetProgressComponent.h"
#include "warloom/entities/contracts/IResource.h"

namespace Warloom {

struct SetTargetInputDataEventArgs;

/// The part of a unit that gathers from resource entities.
class IResourceCollector : public virtual IEntityTargetProgressComponent {
public:
    [[nodiscard]] virtual TargetData<IResource> ResourceTarget() const = 0;
    [[nodiscard]] virtual TargetData<IResource> LastResourceTarget() const = 0;
    [[nodiscard]] virtual bool IsResourceTypeCollectable(const ResourceTypeInfo* type) const = 0;

    /// Carries the request that full worker slots refused.
    Event<IResourceCollector&, const SetTargetInputDataEventArgs&> OnTargetMaxWorkerReached;
};

} // namespace Warloom
