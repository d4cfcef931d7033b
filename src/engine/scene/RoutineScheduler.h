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

    void ResumeDue();
    void ResumeAtEndOfFrame();

    [[nodiscard]] int RunningCount() const;

private:
    static bool IsDue(RoutineState& routine);
    static void Resume(RoutineState& routine);

    std::vector<Ref<RoutineState>> running;
};

} // namespace Engine
