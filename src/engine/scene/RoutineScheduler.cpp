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
    state.order = started++;
    running.push_back({.routine = &state, .order = state.order});
    const RoutineHandle handle(&state);
    Resume(running.size() - 1);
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

void RoutineScheduler::Nudge(const RoutineState& routine) {
    // The list is in the order in which the routines were started, and only ResumeDue closes it up.
    const auto found = std::ranges::lower_bound(running, routine.order, {}, &Entry::order);
    if (found != running.end() && found->order == routine.order) {
        found->asleep = false;
    }
}

void RoutineScheduler::ResumeDue() {
    for (std::size_t slot = 0, count = running.size(); slot < count; ++slot) {
        // What a routine starts joins the end of the list, so the slots stay as they are.
        if (IsDue(slot) && running[slot].routine) {
            Resume(slot);
        }
    }
    std::erase_if(running, [](const Entry& entry) { return entry.routine == nullptr; });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    // Those that begin to wait during this pass are for the next frame's.
    std::vector<std::size_t> due;
    for (std::size_t slot = 0; slot < running.size(); ++slot) {
        if (running[slot].kind == Wait::Kind::endOfFrame && running[slot].routine) {
            due.push_back(slot);
        }
    }
    for (const std::size_t slot : due) {
        if (running[slot].routine) {
            Resume(slot);
        }
    }
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(
        std::ranges::count_if(running, [](const Entry& entry) { return entry.routine != nullptr; }));
}

bool RoutineScheduler::IsDue(std::size_t slot) {
    Entry& entry = running[slot];
    if (entry.asleep || entry.waitFrame == Time::Frame()) {
        return false;
    }
    switch (entry.kind) {
    case Wait::Kind::scaledTime: return !(entry.dueTime > Time::Now() + TimeTolerance);
    case Wait::Kind::realTime: return !(entry.dueTime > Time::RealNow() + TimeTolerance);
    case Wait::Kind::endOfFrame: return false;
    case Wait::Kind::condition: break;
    }
    RoutineState* routine = entry.routine;
    if (!routine) {
        return false;
    }
    // Read before the test, which may stop the routine and so end its state.
    const bool sleeps = routine->wait.testsWhenNudged;
    try {
        if (routine->wait.isOver()) {
            return true;
        }
        // The test may have started routines, which moves the list, or stopped this one, which empties its
        // entry.
        running[slot].asleep = sleeps && running[slot].routine;
        return false;
    } catch (const std::exception& error) {
        Faults::Report(routine->host->Whereabouts("the wait of a routine"), error.what());
        Stop(*routine);
        return false;
    }
}

void RoutineScheduler::Resume(std::size_t slot) {
    RoutineState& routine = *running[slot].routine;
    routine.executing = true;
    routine.Frame().resume();
    routine.executing = false;
    if (!routine.Exists()) {
        routine.child.Stop();
        routine.Frame().destroy();
    } else if (routine.Frame().done()) {
        Stop(routine);
    } else {
        Entry& entry = running[slot]; // The routine may have started others, which moves the list.
        const Wait& wait = routine.wait;
        entry.kind = wait.kind;
        entry.dueTime = (wait.kind == Wait::Kind::realTime ? Time::RealNow() : Time::Now()) + wait.seconds;
        entry.waitFrame = Time::Frame();
        entry.asleep = false;
    }
}

} // namespace Engine
