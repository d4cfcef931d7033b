#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Warloom {

/// Narrows a sum or product of health values. The result can always be negated.
[[nodiscard]] constexpr int SaturatedInt(std::int64_t value) {
    constexpr std::int64_t Largest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -Largest, Largest));
}

} // namespace Warloom
