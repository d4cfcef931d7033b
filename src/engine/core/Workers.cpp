#include "engine/core/Workers.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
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

/// A job's parts are taken by counting: `claimed` holds the job's number in its high half and the next part
/// to take in its low half, so that a thread that read an earlier job's count takes nothing of a later one.
struct Job::State {
    static constexpr std::uint64_t PartBits = 0xFFFFFFFFU;

    /// Runs parts until none is left to take.
    void Help() {
        const std::uint64_t job = current.load(std::memory_order_acquire);
        const std::uint64_t number = job >> 32U;
        const std::uint64_t count = job & PartBits;
        std::uint64_t claim = claimed.load(std::memory_order_acquire);
        while ((claim >> 32U) == number && (claim & PartBits) < count) {
            if (!claimed.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel)) {
                continue;
            }
            try {
                run(static_cast<std::size_t>(claim & PartBits));
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
            finished.fetch_add(1, std::memory_order_acq_rel);
            finished.notify_all();
            claim = claimed.load(std::memory_order_acquire);
        }
    }

    /// Waits until `parts` of the job under way are done.
    void WaitFor(std::uint64_t parts) {
        for (std::uint64_t done = finished.load(std::memory_order_acquire); done < parts;
             done = finished.load(std::memory_order_acquire)) {
            finished.wait(done, std::memory_order_acquire);
        }
    }

    void (*run)(std::size_t) = nullptr;
    std::atomic<std::uint64_t> current = 0; ///< The job's number and its count of parts; 0 parts when idle.
    std::atomic<std::uint64_t> claimed = 0;
    std::atomic<std::uint64_t> finished = 0;
    std::mutex failureLock;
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
        state->Help();
    }

private:
    std::shared_ptr<Job::State> state;
};

} // namespace

Job::Job(void (*run)(std::size_t)) : state(std::make_shared<State>()) {
    state->run = run;
}

Job::~Job() {
    const std::uint64_t job = state->current.load(std::memory_order_acquire);
    const std::uint64_t number = job >> 32U;
    // No part is taken after this; those taken are waited for.
    const std::uint64_t claim = state->claimed.exchange((number << 32U) | State::PartBits);
    if ((claim >> 32U) == number) {
        state->WaitFor(std::min(claim & State::PartBits, job & State::PartBits));
    }
}

void Job::Begin(std::size_t parts) {
    Finish();
    if (parts == 0) {
        return;
    }
    const std::uint64_t number = (state->current.load(std::memory_order_relaxed) >> 32U) + 1;
    state->finished.store(0, std::memory_order_relaxed);
    state->claimed.store(number << 32U, std::memory_order_relaxed);
    state->current.store((number << 32U) | parts, std::memory_order_release);
    Pool& pool = ThePool();
    for (int helper = 1;
         helper < std::min<int>(pool.count, static_cast<int>(std::min<std::size_t>(parts, 64))); ++helper) {
        ArenaOf(pool).enqueue(JobCall(state));
    }
}

void Job::Finish() {
    const std::uint64_t job = state->current.load(std::memory_order_acquire);
    if ((job & State::PartBits) == 0) {
        return;
    }
    state->Help();
    state->WaitFor(job & State::PartBits);
    state->current.store(job & ~State::PartBits, std::memory_order_release);
    std::exception_ptr failure;
    {
        const std::scoped_lock lock(state->failureLock);
        failure = std::exchange(state->failure, nullptr);
    }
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
