#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Bench {

/// Reports, as the counter "allocations", how often `new` ran per iteration while this object lived.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state;
    std::uint64_t atStart;
};

} // namespace Bench
