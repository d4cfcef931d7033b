#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace Engine {

/// Owns the running routines and resumes them, in the order in which they were started.
class RoutineScheduler {
public:
    [[nodiscard]] static RoutineScheduler& Current();

    RoutineHandle Start(Component& host, Routine routine);
    static void Stop(RoutineState& routine);
    static void StopAll(Component& host);
    void Nudge(const RoutineState& routine);

    void ResumeDue();
    void ResumeAtEndOfFrame();

    [[nodiscard]] int RunningCount() const;

private:
    /// What the passes over the running routines read of each, kept in the list so that a routine that is
    /// not due is passed over without reading its frame, which lies apart from the others'.
    struct Entry {
        Ref<RoutineState> routine;
        std::uint64_t order = 0;
        double dueTime = 0;
        std::uint64_t waitFrame = 0; ///< The frame in which the wait began.
        Wait::Kind kind = Wait::Kind::scaledTime;
        bool asleep = false; ///< Its condition was found false and nothing has nudged it since.
    };

    bool IsDue(std::size_t slot);
    /// Goes on with the routine at that place of the list, and notes there what it waits for next.
    void Resume(std::size_t slot);

    std::vector<Entry> running;
    std::uint64_t started = 0;
};

} // namespace Engine
