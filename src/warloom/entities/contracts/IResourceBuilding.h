#pragma once

#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IResource.h"

namespace Warloom {

/// A building that is collected from once it is built. It is initialised as a building.
class IResourceBuilding : public virtual IBuilding, public virtual IResource {
public:
    using IBuilding::Init;
    using IResource::Init;
};

} // namespace Warloom
