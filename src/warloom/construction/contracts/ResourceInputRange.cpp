/*
 * Binds the fields of a ranged requirement to their described names. The amount and the capacity
 * are described as two separate ranges, matching the two independent draws that Draw makes.
 */
#include "warloom/construction/contracts/ResourceInputRange.h"

#include "warloom/construction/contracts/ResourceTypeInfo.h"

namespace Warloom {

void ResourceTypeValueRange::Describe(Engine::Class<ResourceTypeValueRange>& type) {
    type.Field("amount", &ResourceTypeValueRange::amount);
    type.Field("capacity", &ResourceTypeValueRange::capacity);
}

void ResourceInputRange::Describe(Engine::Class<ResourceInputRange>& described) {
    described.Field("type", &ResourceInputRange::type);
    described.Field("value", &ResourceInputRange::value);
    described.Field("nonConsumable", &ResourceInputRange::nonConsumable);
}

} // namespace Warloom
