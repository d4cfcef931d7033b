#pragma once

#include <cstdint>

namespace Testing {

/// How often `new` has run in this program; under the address sanitizer, which keeps `new` for itself, how
/// often anything was allocated from the heap.
[[nodiscard]] std::uint64_t AllocationCount();

} // namespace Testing
