/*
 * Reads a running allocation count at construction and again at destruction, and reports the
 * difference averaged over the benchmark's iterations.
 */
#include "bench/Allocations.h"

#include "support/AllocationCount.h"

namespace Bench {

AllocationCounter::AllocationCounter(benchmark::State& state)
    : state(state), atStart(Testing::AllocationCount()) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(Testing::AllocationCount() - atStart);
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace Bench
