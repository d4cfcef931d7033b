#include "engine/core/Workers.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace Engine::Workers {
namespace {

constexpr int MostByDefault = 4;

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
/// The library hands a range from thread to thread inside itself, which the thread sanitizer does not see; it
/// is told here instead. Ranges that run at once are still told apart: each thread works on a range after it
/// has been handed over.
char handOver;
void Release() {
    __tsan_release(&handOver);
}
void Acquire() {
    __tsan_acquire(&handOver);
}
#else
void Release() {}
void Acquire() {}
#endif

/// Items `[begin, end)`, as the library splits work.
class Range {
public:
    Range(std::size_t begin, std::size_t end, std::size_t grain) : begin(begin), end(end), grain(grain) {
        Release();
    }
    Range(const Range& other) : begin(other.begin), end(other.end), grain(other.grain) { Release(); }
    Range(Range& other, tbb::split) : begin(other.Middle()), end(other.end), grain(other.grain) {
        other.end = begin;
        Release();
    }
    Range& operator=(const Range&) = delete;
    ~Range() { Release(); }

    [[nodiscard]] bool empty() const { // NOLINT(readability-identifier-naming): the library's name
        Acquire();
        return begin == end;
    }
    [[nodiscard]] bool is_divisible() const { // NOLINT(readability-identifier-naming)
        Acquire();
        return end - begin > grain;
    }
    [[nodiscard]] std::size_t Begin() const { return begin; }
    [[nodiscard]] std::size_t End() const { return end; }

private:
    [[nodiscard]] std::size_t Middle() const { return begin + (end - begin) / 2; }

    std::size_t begin;
    std::size_t end;
    std::size_t grain;
};

/// Runs the caller's work on a range, on whichever thread the range was handed to.
class Task {
public:
    explicit Task(FunctionRef<void(std::size_t, std::size_t, int)> run) : run(run) {}
    Task(const Task& other) : run(other.run) { Release(); }
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    void operator()(const Range& range) const {
        Acquire();
        run(range.Begin(), range.End(), tbb::this_task_arena::current_thread_index());
    }

private:
    FunctionRef<void(std::size_t, std::size_t, int)> run;
};

struct Pool {
    int count = DefaultCount();
    std::unique_ptr<tbb::task_arena> arena; ///< Made at the first pass that splits, for `count`.
};

Pool& ThePool() {
    // One for the process rather than the app: the threads outlive a restart, and their number is set anew.
    static Pool pool;
    return pool;
}

} // namespace

int Count() {
    return ThePool().count;
}

void SetCount(int count) {
    Pool& pool = ThePool();
    count = std::max(count, 1);
    if (count != pool.count) {
        pool.count = count;
        pool.arena.reset();
    }
}

int DefaultCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostByDefault);
}

void ForRanges(std::size_t count, std::size_t grain,
               FunctionRef<void(std::size_t begin, std::size_t end, int worker)> run) {
    Pool& pool = ThePool();
    grain = std::max<std::size_t>(grain, 1);
    if (pool.count == 1 || count <= grain) {
        if (count > 0) {
            run(0, count, 0);
        }
        return;
    }
    if (!pool.arena) {
        // The one slot kept for a thread from outside is the caller's, which works too: `count` in all.
        pool.arena = std::make_unique<tbb::task_arena>(pool.count, 1);
    }
    pool.arena->execute(
        [&] { tbb::parallel_for(Range(0, count, grain), Task(run), tbb::simple_partitioner()); });
    Acquire();
}

} // namespace Engine::Workers
