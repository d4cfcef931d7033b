/*
 * Measures the frame rate with two parts that share static counters: the per-frame callback adds
 * to the frame count, while a routine on real time looks at it once a second and sends a report
 * after every twentieth look.
 */
#include "game/app/debug/FpsCounter.h"

#include "game/app/reports/AnalyticsController.h"

namespace Game {

namespace {
constexpr int SecondsPerReport = 20;
constexpr float PausedFps = 60;
} // namespace

Routine FpsCounter::report() {
    lastTime = Engine::Time::RealNow();
    lastFrames = 0;
    co_await Engine::RealSeconds(3);
    for (int step = 0;;) {
        co_await Engine::RealSeconds(1);
        if (*lastFrames < SpikeFrames) {
            ++*spikes;
        }
        if (++step == SecondsPerReport) {
            ReportFps();
            step = 0;
        }
    }
}

void FpsCounter::ReportFps() {
    const double now = Engine::Time::RealNow();
    const double elapsed = now - *lastTime;
    if (elapsed <= 1) {
        spikes = 0;
        return;
    }
    // An interval that held a pause would average too low, so it reports `PausedFps` instead of
    // its own figure.
    const double fps = std::exchange(*appWasPaused, false) ? PausedFps : *lastFrames / elapsed;
    lastTime = now;
    lastFrames = 0;
    if (fps <= 0) {
        spikes = 0;
        return;
    }
    AnalyticsController::sendEvent(
        "FPS", {{"FPS", ToText(static_cast<int>(fps))}, {"Spikes", ToText(std::exchange(*spikes, 0))}});
}

} // namespace Game
