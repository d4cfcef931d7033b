#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>

namespace Engine {

class Clock;

/// The time of the running app. All of it but the wall clock is constant over a frame.
class Time {
public:
    static constexpr float FixedStep = 0.02F; ///< Seconds between two OnFixedStep hooks.

    /// Scaled seconds since the last frame; inside a fixed step, the length of that step.
    [[nodiscard]] static float Delta() { return state.delta; }
    [[nodiscard]] static float RealDelta() { return state.realDelta; }
    /// Scaled seconds since the app started.
    [[nodiscard]] static double Now() { return state.now; }
    [[nodiscard]] static double RealNow() { return state.realNow; }
    /// The number of the frame under way, from 1; 0 before the first.
    [[nodiscard]] static std::uint64_t Frame() { return state.frame; }

    /// Multiplies the time of hooks, routines, tweens, navigation and animation from the next frame on.
    [[nodiscard]] static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    [[nodiscard]] static DateTime Utc();
    [[nodiscard]] static DateTime Local();

private:
    friend class App;

    struct State {
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        double now = 0;
        double realNow = 0;
        std::uint64_t frame = 0;
        const Clock* clock = nullptr;
    };
    static State state;
};

} // namespace Engine
