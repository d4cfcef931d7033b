/*
 * Binds the fields of a resource type to their described names. The members are private, so the
 * binding has to sit in a static member of the class, where their pointers can be named.
 */
#include "warloom/construction/contracts/ResourceTypeInfo.h"

#include "engine/render/Texture.h"

namespace Warloom {

void ResourceTypeInfo::Describe(Engine::Class<ResourceTypeInfo>& type) {
    type.Field("itemType", &ResourceTypeInfo::itemType);
    type.Field("key", &ResourceTypeInfo::key);
    type.Field("displayName", &ResourceTypeInfo::displayName);
    type.Field("description", &ResourceTypeInfo::description);
    type.Field("hasCapacity", &ResourceTypeInfo::hasCapacity);
    type.Field("capacityType", &ResourceTypeInfo::capacityType);
    type.Field("startingAmount", &ResourceTypeInfo::startingAmount);
    type.Field("icon", &ResourceTypeInfo::icon);
}

} // namespace Warloom
