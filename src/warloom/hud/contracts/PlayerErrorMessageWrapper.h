#pragma once

#include "warloom/Forward.h"

#include <string>

namespace Warloom {

/// A refused operation, with what its text may mention.
struct PlayerErrorMessageWrapper {
    ErrorMessage message{};
    Ref<IEntity> source{};
    Ref<IEntity> target{};
    int amount = 0;
    std::string text{};
};

} // namespace Warloom
