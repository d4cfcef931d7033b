#pragma once

#include "engine/core/FunctionRef.h"

#include <cstddef>

namespace Engine::Workers {

/// The threads, the calling one included, over which a pass of a frame may split its work. One runs
/// everything on the calling thread. What is split must come out the same whatever the number: each item
/// writes only what is its own, and reads nothing that another item writes.
[[nodiscard]] int Count();
/// From the next pass on. Below one counts as one.
void SetCount(int count);
/// As many as the machine has cores, but at most four: a phone's other four are its slow ones.
[[nodiscard]] int DefaultCount();

/// Calls `run(begin, end, worker)` over ranges that cover `[0, count)` once, ranges of about `grain` items,
/// from up to `Count()` threads at once, and returns when all have returned. `worker` is below `Count()` and
/// no two calls that run at the same time share it, so that it can pick a scratch of its own. An exception
/// from `run` is thrown again here.
void ForRanges(std::size_t count, std::size_t grain,
               FunctionRef<void(std::size_t begin, std::size_t end, int worker)> run);

} // namespace Engine::Workers
