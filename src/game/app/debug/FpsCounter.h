#pragma once

#include "game/Forward.h"

namespace Game {

/// Reports the frame rate, and the seconds in which too few frames were drawn, every twenty seconds.
class FpsCounter final : public Engine::Component {
public:
    /// Fewer frames than this since the last report make a second a spike.
    static constexpr int SpikeFrames = 15;

private:
    void OnFirstFrame() override { StartRoutine(report()); }
    void OnFrame() override { ++*lastFrames; }
    void OnAppPause(bool paused) override { *appWasPaused = *appWasPaused || paused; }
    void OnAppFocus(bool focused) override { *appWasPaused = *appWasPaused || !focused; }

    static Routine report();
    static void ReportFps();

    static inline AppStatic<int> lastFrames;
    static inline AppStatic<double> lastTime; ///< Real seconds.
    static inline AppStatic<bool> appWasPaused;
    static inline AppStatic<int> spikes;
};

} // namespace Game
