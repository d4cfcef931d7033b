#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

#ifdef __SANITIZE_ADDRESS__

std::optional<std::uint64_t> Testing::AllocationCount() {
    return std::nullopt;
}

#else

namespace {
std::atomic<std::uint64_t> allocations = 0; // Libraries may allocate on threads of their own.
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::optional<std::uint64_t> Testing::AllocationCount() {
    return allocations;
}

#endif
