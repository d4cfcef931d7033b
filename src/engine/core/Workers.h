#pragma once

#include "engine/core/FunctionRef.h"

#include <cstddef>
#include <memory>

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

/// Work begun on the worker threads while the calling thread goes on with its own, and taken up again by
/// `Finish`: its parts are run by whichever threads take them, the caller's included, which at `Finish` runs
/// those that nobody has taken yet (all of them, with one thread). Until `Finish` returns, nothing that the
/// work reads may be written, nor what it writes read. The threads that it wakes are awake for a split pass
/// after it.
class Job {
public:
    /// `run(part)` does one part, and reads nothing that another part writes.
    explicit Job(void (*run)(std::size_t part));
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    /// Leaves undone the parts that nobody has taken, and waits for the others.
    ~Job();

    /// Parts `[0, parts)`. Begun while the last is not finished, it finishes that first.
    void Begin(std::size_t parts);
    /// Returns once every part is done, and throws again what the first to fail threw; without a Begin, it
    /// does nothing.
    void Finish();

    struct State;

private:
    std::shared_ptr<State> state; ///< Also held by the calls of the worker threads that have not run yet.
};

} // namespace Engine::Workers
