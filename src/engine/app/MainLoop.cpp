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

/// How often an app that is not stepped looks whether it has been brought back.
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
            const bool wasAsleep = IsAsleep(screen);
            if (screen.PumpEvents(app) || wasAsleep) {
                renderer.ForgetWindow();
            }
            const bool asleep = IsAsleep(screen);
            if (asleep && !wasAsleep) {
                app.FlushStores(); // What the hooks stored on losing the focus waits for no frame.
            }
            if (!asleep) {
                // The first frame after a sleep counts all of it, which the app caps.
                drawn = false;
                app.Frame(Duration(now - std::exchange(last, now)).count());
                screen.Present(drawn);
            }
            std::this_thread::sleep_until(now +
                                          (asleep ? PausedInterval : Duration(1) / app.TargetFrameRate()));
        }
    }

private:
    /// Not stepped: the platform paused it, or the player turned away from its window, as from a phone's app
    /// that the system stops. The focus and pause hooks have run all the same.
    [[nodiscard]] bool IsAsleep(const Window& screen) const { return app.IsPaused() || screen.IsAway(); }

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
