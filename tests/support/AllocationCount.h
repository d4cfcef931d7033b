#pragma once

#include <cstdint>
#include <optional>

namespace Testing {

/// How often `new` has run in this program. None under the address sanitizer, which needs `new` for itself.
[[nodiscard]] std::optional<std::uint64_t> AllocationCount();

} // namespace Testing
