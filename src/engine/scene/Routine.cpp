#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"

#include <memory_resource>

namespace Engine {

namespace {
std::pmr::memory_resource& FramePool() {
#ifdef __SANITIZE_ADDRESS__ // A pool would hide the use of a destroyed frame.
    return *std::pmr::new_delete_resource();
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}
} // namespace

RoutineHandle::RoutineHandle(RoutineState* state) : state(state) {}

void RoutineHandle::Stop() const {
    if (state) {
        RoutineScheduler::Stop(*state);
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
