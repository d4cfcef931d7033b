/*
 * Binds the fields of the resource amount structs to the names the engine knows them by. Each name
 * is a string separate from its member pointer, so renaming a member leaves the described name as
 * it was.
 */
#include "warloom/construction/contracts/ResourceInput.h"

#include "warloom/construction/contracts/ResourceTypeInfo.h"

namespace Warloom {

void ResourceTypeValue::Describe(Engine::Class<ResourceTypeValue>& type) {
    type.Field("amount", &ResourceTypeValue::amount);
    type.Field("capacity", &ResourceTypeValue::capacity);
}

void ResourceInput::Describe(Engine::Class<ResourceInput>& described) {
    described.Field("type", &ResourceInput::type);
    described.Field("value", &ResourceInput::value);
    described.Field("nonConsumable", &ResourceInput::nonConsumable);
}

void ResourceTypeInput::Describe(Engine::Class<ResourceTypeInput>& described) {
    described.Field("type", &ResourceTypeInput::type);
    described.Field("value", &ResourceTypeInput::value);
}

} // namespace Warloom
