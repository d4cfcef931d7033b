#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/utilities/Range.h"

namespace Warloom {

struct ResourceTypeValueRange {
    static void Describe(Engine::Class<ResourceTypeValueRange>& type);

    IntRange amount{0, 0};
    IntRange capacity{0, 0};
};

/// A requirement whose size is drawn anew each time it is tested.
struct ResourceInputRange {
    static void Describe(Engine::Class<ResourceInputRange>& described);

    [[nodiscard]] ResourceInput Draw() const {
        return {type, {value.amount.RandomValue(), value.capacity.RandomValue()}, nonConsumable};
    }

    Ref<ResourceTypeInfo> type;
    ResourceTypeValueRange value;
    bool nonConsumable = false;
};

} // namespace Warloom
