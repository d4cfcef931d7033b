#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> allocations = 0; // Libraries may allocate on threads of their own.
}

#ifdef __SANITIZE_ADDRESS__

// Exported by the sanitizer's runtime; g++ ships no header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

// The address sanitizer owns `new`, but tells of every allocation that it makes: of `malloc` too, so that
// this count is the stricter one.
namespace {
void CountAllocation(const volatile void* /*memory*/, std::size_t /*size*/) {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
void IgnoreFree(const volatile void* /*memory*/) {} // The runtime installs no hooks without both.
} // namespace

std::uint64_t Testing::AllocationCount() {
    [[maybe_unused]] static const int installed =
        __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
    return allocations;
}

#else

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

std::uint64_t Testing::AllocationCount() {
    return allocations;
}

#endif
