#include "engine/core/Workers.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <exception>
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

tbb::task_arena& ArenaOf(Pool& pool) {
    if (!pool.arena) {
        // The one slot kept for a thread from outside is the caller's, which works too: `count` in all.
        pool.arena = std::make_unique<tbb::task_arena>(pool.count, 1);
    }
    return *pool.arena;
}

} // namespace

struct Job::State {
    enum Stage : int { idle, due, running, done };

    /// Runs the work if it is due and nobody else has taken it.
    void TryRun() {
        int expected = due;
        if (stage.compare_exchange_strong(expected, running, std::memory_order_acquire)) {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            stage.store(done, std::memory_order_release);
            stage.notify_all();
        }
    }

    void (*work)();
    std::atomic<int> stage = idle;
    std::exception_ptr failure;
};

namespace {

/// What the worker threads are handed for a job: it holds the job's state, which may outlive the job.
class JobCall {
public:
    explicit JobCall(std::shared_ptr<Job::State> state) : state(std::move(state)) { Release(); }
    JobCall(const JobCall& other) : state(other.state) { Release(); }
    JobCall& operator=(const JobCall&) = delete;
    ~JobCall() { Release(); }

    void operator()() const {
        Acquire();
        state->TryRun();
    }

private:
    std::shared_ptr<Job::State> state;
};

} // namespace

Job::Job(void (*work)()) : state(std::make_shared<State>()) {
    state->work = work;
}

Job::~Job() {
    // Work that is due and not begun is left undone; work that a worker has begun is waited for.
    if (int expected = State::due;
        !state->stage.compare_exchange_strong(expected, State::idle) && expected == State::running) {
        state->stage.wait(State::running, std::memory_order_acquire);
    }
}

void Job::Begin() {
    int expected = State::idle;
    if (!state->stage.compare_exchange_strong(expected, State::due, std::memory_order_release)) {
        return;
    }
    Pool& pool = ThePool();
    if (pool.count > 1) {
        ArenaOf(pool).enqueue(JobCall(state));
    }
}

void Job::Finish() {
    if (state->stage.load(std::memory_order_acquire) == State::idle) {
        return;
    }
    state->TryRun();
    for (int stage = state->stage.load(std::memory_order_acquire); stage != State::done;
         stage = state->stage.load(std::memory_order_acquire)) {
        state->stage.wait(stage, std::memory_order_acquire);
    }
    const std::exception_ptr failure = std::exchange(state->failure, nullptr);
    state->stage.store(State::idle, std::memory_order_release);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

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
    ArenaOf(pool).execute(
        [&] { tbb::parallel_for(Range(0, count, grain), Task(run), tbb::simple_partitioner()); });
    Acquire();
}

} // namespace Engine::Workers
