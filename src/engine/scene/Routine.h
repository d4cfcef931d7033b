#pragma once

#include "engine/scene/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;
class RoutineState;

/// What a routine waits for. Every wait yields at least once: the routine goes on in a later frame, after
/// that frame's OnFrame hooks (EndOfFrame aside, which may end in the same frame).
struct Wait {
    enum class Kind : std::uint8_t { scaledTime, realTime, condition, endOfFrame };

    Kind kind = Kind::scaledTime;
    double seconds = 0;
    std::function<bool()> isOver;
    /// A condition tested again only after RoutineHandle::Nudge, once it has been found false.
    bool testsWhenNudged = false;
};

/// A started routine, for stopping it or waiting for it. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineState* state);

    [[nodiscard]] bool IsRunning() const { return state != nullptr; }
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;
    /// Tells a routine waiting UntilNudged that its condition may have changed: it is tested again in the
    /// next pass of due routines that comes to it. Harmless when it waits for anything else, or has ended.
    void Nudge() const;

private:
    Ref<RoutineState> state;
};

/// Work that waits, written as a coroutine and started with Component::StartRoutine. It ends when its host
/// is destroyed or its object deactivated. Take arguments by value, never write one as a capturing lambda,
/// and keep a Ref, not a pointer, to whatever is used after a wait.
///
///     co_await Engine::Seconds(delay);
///     co_await otherRoutine();   // started on the same host, and stopped with this one
///     co_await handle;           // until that routine ends
class [[nodiscard]] Routine {
public:
    using promise_type = RoutineState;

    Routine(Routine&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineState;
    friend class RoutineScheduler;

    explicit Routine(RoutineState* state) : state(state) {}

    RoutineState* state;
};

/// The promise of a Routine. Only the compiler and the scheduler use it.
class RoutineState final : public Tracked {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Routine get_return_object() { return Routine(this); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait next);
    std::suspend_always await_transform(RoutineHandle other);
    std::suspend_always await_transform(Routine nested);

private:
    friend class Routine;
    friend class RoutineScheduler;

    std::coroutine_handle<RoutineState> Frame() {
        return std::coroutine_handle<RoutineState>::from_promise(*this);
    }

    Component* host = nullptr;
    RoutineState* nextOfHost = nullptr;
    RoutineHandle child;
    Wait wait;
    std::uint64_t order = 0; ///< Where it was started among the others: its place in the scheduler's list.
    bool executing = false;
};

[[nodiscard]] inline Wait NextFrame() {
    return {};
}
/// After this frame is drawn, before what was destroyed in it goes.
[[nodiscard]] inline Wait EndOfFrame() {
    return {Wait::Kind::endOfFrame, 0, {}};
}
[[nodiscard]] inline Wait Seconds(float seconds) {
    return {Wait::Kind::scaledTime, seconds, {}};
}
[[nodiscard]] inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::realTime, seconds, {}};
}

template <class Test> [[nodiscard]] Wait Until(Test test) {
    // g++ 12 destroys the captures of a lambda inside co_await twice.
    static_assert(std::is_trivially_destructible_v<Test>, "Capture the routine's own variables by reference");
    return {Wait::Kind::condition, 0, std::move(test)};
}
template <class Test> [[nodiscard]] Wait While(Test test) {
    return Until([test] { return !test(); });
}
/// Until `test`, for a test of state that says when it changes: once found false, it is not tested again
/// until the routine's handle is nudged (RoutineHandle::Nudge). Every change of what the test reads must
/// nudge; then the routine goes on in the same frame as with Until, without the test being asked in every
/// frame between.
template <class Test> [[nodiscard]] Wait UntilNudged(Test test) {
    Wait wait = Until(std::move(test));
    wait.testsWhenNudged = true;
    return wait;
}

} // namespace Engine
