#include "engine/scene/RoutineScheduler.h"

#include "engine/core/AppStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace Engine {

namespace {
/// Thirty frames of a thirtieth of a second must make a second, whatever the rounding.
constexpr double TimeTolerance = 1e-6;

AppStatic<RoutineScheduler> scheduler;
} // namespace

RoutineScheduler& RoutineScheduler::Current() {
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.state || !host.Exists() || host.life.dying || !host.Object().IsActive()) {
        return {};
    }
    RoutineState& state = *std::exchange(routine.state, nullptr);
    state.host = &host;
    state.nextOfHost = std::exchange(host.firstRoutine, &state);
    running.emplace_back(&state);
    const RoutineHandle handle(&state);
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(RoutineState& routine) {
    if (!routine.Exists()) {
        return;
    }
    routine.Expire();
    RoutineState** link = &routine.host->firstRoutine;
    while (*link != &routine) {
        link = &(*link)->nextOfHost;
    }
    *link = routine.nextOfHost;
    routine.child.Stop();
    if (!routine.executing) {
        routine.Frame().destroy();
    }
}

void RoutineScheduler::StopAll(Component& host) {
    while (host.firstRoutine) {
        Stop(*host.firstRoutine);
    }
}

void RoutineScheduler::ResumeDue() {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (RoutineState* routine = running[i]; routine && IsDue(*routine) && running[i]) {
            Resume(*routine);
        }
    }
    std::erase(running, nullptr);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    // Those that begin to wait during this pass are for the next frame's.
    std::vector<Ref<RoutineState>> due;
    std::ranges::copy_if(running, std::back_inserter(due), [](const RoutineState* routine) {
        return routine && routine->wait.kind == Wait::Kind::endOfFrame;
    });
    for (RoutineState* routine : due) {
        if (routine) {
            Resume(*routine);
        }
    }
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::ssize(running) - std::count(running.begin(), running.end(), nullptr));
}

bool RoutineScheduler::IsDue(RoutineState& routine) {
    if (routine.waitFrame == Time::Frame()) {
        return false;
    }
    switch (routine.wait.kind) {
    case Wait::Kind::scaledTime: return !(routine.dueTime > Time::Now() + TimeTolerance);
    case Wait::Kind::realTime: return !(routine.dueTime > Time::RealNow() + TimeTolerance);
    case Wait::Kind::endOfFrame: return false;
    case Wait::Kind::condition: break;
    }
    try {
        return routine.wait.isOver();
    } catch (const std::exception& error) {
        Faults::Report(routine.host->Whereabouts("the wait of a routine"), error.what());
        Stop(routine);
        return false;
    }
}

void RoutineScheduler::Resume(RoutineState& routine) {
    routine.executing = true;
    routine.Frame().resume();
    routine.executing = false;
    if (!routine.Exists()) {
        routine.child.Stop();
        routine.Frame().destroy();
    } else if (routine.Frame().done()) {
        Stop(routine);
    } else {
        const bool isReal = routine.wait.kind == Wait::Kind::realTime;
        routine.dueTime = (isReal ? Time::RealNow() : Time::Now()) + routine.wait.seconds;
        routine.waitFrame = Time::Frame();
    }
}

} // namespace Engine
