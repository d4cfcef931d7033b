#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/entities/contracts/IEntityComponent.h"

namespace Warloom {

/// The part of a faction entity that produces resources by itself.
class IResourceGenerator : public virtual IEntityComponent {
public:
    [[nodiscard]] virtual IFactionEntity* GetFactionEntity() const = 0;
    /// What one step produces.
    [[nodiscard]] virtual const std::vector<ResourceInput>& Resources() const = 0;
};

} // namespace Warloom
