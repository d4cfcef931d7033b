/*
 * Builds resource event records, taking the type from the resource when the caller passes none.
 */
#include "warloom/match/contracts/EventArgs.h"

#include "warloom/entities/contracts/IResource.h"

namespace Warloom {

ResourceEventArgs::ResourceEventArgs(IResource* resource, ResourceTypeInfo* resourceType)
    : resource(resource),
      resourceType(!resourceType && Exists(resource) ? resource->ResourceType() : resourceType) {}

} // namespace Warloom
