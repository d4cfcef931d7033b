#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"

#include <memory_resource>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

namespace {
#ifdef __SANITIZE_ADDRESS__
/// The frame pool, with each frame that is given back poisoned until it is handed out again, so that the
/// address sanitizer still catches the use of a destroyed frame while frames are reused as in a release.
/// The pool keeps its books in its chunks' headers and never writes into a block that it holds.
class CheckedFramePool final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        void* frame = pool.allocate(bytes, alignment);
        ASAN_UNPOISON_MEMORY_REGION(frame, bytes);
        return frame;
    }
    void do_deallocate(void* frame, std::size_t bytes, std::size_t alignment) override {
        pool.deallocate(frame, bytes, alignment);
        ASAN_POISON_MEMORY_REGION(frame, bytes);
    }
    [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::pmr::unsynchronized_pool_resource pool;
};
using FramePoolResource = CheckedFramePool;
#else
using FramePoolResource = std::pmr::unsynchronized_pool_resource;
#endif

std::pmr::memory_resource& FramePool() {
    static FramePoolResource pool;
    return pool;
}
} // namespace

RoutineHandle::RoutineHandle(RoutineState* state) : state(state) {}

void RoutineHandle::Stop() const {
    if (state) {
        RoutineScheduler::Stop(*state);
    }
}

void RoutineHandle::Nudge() const {
    if (const RoutineState* routine = state) {
        RoutineScheduler::Current().Nudge(*routine);
    }
}

Routine::~Routine() {
    if (state) {
        state->Frame().destroy();
    }
}

void* RoutineState::operator new(std::size_t size) {
    return FramePool().allocate(size);
}

void RoutineState::operator delete(void* frame, std::size_t size) {
    FramePool().deallocate(frame, size);
}

void RoutineState::unhandled_exception() {
    Faults::Guard([] { throw; }, [this] { return host->Whereabouts("a routine"); });
}

std::suspend_always RoutineState::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always RoutineState::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

std::suspend_always RoutineState::await_transform(Routine nested) {
    child = Exists() ? host->StartRoutine(std::move(nested)) : RoutineHandle();
    return await_transform(child);
}

} // namespace Engine
