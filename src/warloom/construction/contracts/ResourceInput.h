#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// A change when it is added to a stock, the new value when it is set.
struct ResourceTypeValue {
    static void Describe(Engine::Class<ResourceTypeValue>& type);

    bool operator==(const ResourceTypeValue&) const = default;

    int amount = 0;
    int capacity = 0;
};

/// An amount of one resource type: a cost, a reward or a requirement.
struct ResourceInput {
    static void Describe(Engine::Class<ResourceInput>& described);

    Ref<ResourceTypeInfo> type;
    ResourceTypeValue value;
    bool nonConsumable = false; ///< It must be there, and can be reserved, but is never paid or given.
};

/// What each faction starts with of one type, in place of the type's own starting amount.
struct ResourceTypeInput {
    static void Describe(Engine::Class<ResourceTypeInput>& described);

    Ref<ResourceTypeInfo> type;
    ResourceTypeValue value;
};

} // namespace Warloom
