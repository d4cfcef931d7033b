#include "engine/app/MainLoop.h"

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace Engine {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// How often a paused app looks whether it has been brought back.
constexpr Duration PausedInterval{0.1};

volatile std::sig_atomic_t stopRequested = 0;

class MainLoop final : public Tracked {
public:
    explicit MainLoop(AppOptions options) : app(std::move(options)) {}

    void Run(std::string_view scene) {
        app.SceneStarting.Subscribe(this, &MainLoop::PrepareWindow);
        app.LoadScene(scene);
        if (!window) {
            throw std::logic_error("The scene started without opening the window");
        }
        Window& screen = *window;
        Renderer renderer;
        // A frame that would draw what the window already shows draws nothing: a menu that stands still costs
        // next to nothing, while whatever moves is drawn at the full frame rate.
        bool drawn = false;
        app.On(Phase::drawing, [&] { drawn = renderer.DrawToWindow(); });

        for (auto last = SteadyClock::now(); !app.IsQuitting() && stopRequested == 0;) {
            const auto now = SteadyClock::now();
            const bool wasPaused = app.IsPaused();
            if (screen.PumpEvents(app) || wasPaused) {
                renderer.ForgetWindow();
            }
            if (!app.IsPaused()) {
                drawn = false;
                app.Frame(Duration(now - std::exchange(last, now)).count());
                screen.Present(drawn);
            }
            std::this_thread::sleep_until(
                now + (app.IsPaused() ? PausedInterval : Duration(1) / app.TargetFrameRate()));
        }
    }

private:
    /// Not before now, so that broken content opens no window; and not later, so that hooks see its size.
    void PrepareWindow() {
        if (!window) {
            window.emplace(app);
        }
        window->Orient(app);
        app.SetScreenSize(window->Size());
    }

    std::optional<Window> window; ///< Outlives the app, some of whose services use SDL.
    App app;
};

} // namespace

void RunInWindow(AppOptions options, std::string_view scene) {
    stopRequested = 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { stopRequested = 1; });
    }
    MainLoop(std::move(options)).Run(scene);
}

} // namespace Engine
