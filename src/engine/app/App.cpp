/*
 * Owns what a running game needs and drives it frame by frame. Construction sets up the
 * process-wide state, then preferences, content and scene; ShutDown takes them down, also after a
 * failed start. A frame advances time, then runs the scene's passes and the work of the phases in
 * a fixed order. While scene hooks run, a scene load is only noted down, to be carried out once
 * the frame is over. One app can run at a time, since time, random numbers and the current app are
 * shared.
 */
#include "engine/app/App.h"

#include "engine/app/EngineSystems.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/Content.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Journal.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <random>

namespace Engine {

namespace {
/// After a longer frame (a stall, a debugger) the game slows down rather than leaps.
constexpr double LongestStep = 0.1;
/// Bounds the work of one frame also at a high time scale.
constexpr int MaxFixedSteps = 10;
constexpr ScreenSize DefaultPortrait{540, 960};
constexpr ScreenSize DefaultLandscape{1280, 720};
// Counts on drawing being the last phase; one placed after it would have no list, and at() would
// throw.
constexpr auto PhaseCount = static_cast<std::size_t>(Phase::drawing) + 1;

App* current = nullptr;

AppOptions WithDefaults(AppOptions options) {
    if (options.contentFolders.empty()) {
        options.contentFolders = {Folders::Content(), Folders::Assets()};
    }
    if (options.dataFolder.empty()) {
        options.dataFolder = Folders::UserData();
    }
    if (!options.clock) {
        options.clock = std::make_shared<SystemClock>();
    }
    return options;
}
} // namespace

struct App::State {
    AppOptions options;
    ClassRegistry classes;
    std::optional<Preferences> preferences;
    std::optional<Content> content;
    std::optional<Scene> scene;
    std::array<std::vector<std::function<void()>>, PhaseCount> work;

    std::string sceneName;
    std::optional<std::string> requestedScene;
    std::optional<ScreenSize> screenSize;
    double fixedTimeDue = 0; ///< Scaled seconds that the fixed steps are behind.
    int targetFrameRate = 60;
    bool landscape = false;
    bool focused = false;
    bool paused = false;
    bool quitting = false;
    /// How many calls into the scene's hooks are under way. A scene loaded while one runs would free the
    /// component whose hook it is, so such a load waits for the end of the frame.
    int hooksRunning = 0;
};

namespace {
/// Counts the scene's hooks as running for as long as it lives.
class RunningHooks {
public:
    // A count rather than a flag, since these nest: a focus change within a frame raises it to 2,
    // and the end of that must not read as the end of the frame.
    explicit RunningHooks(int& counter) : count(++counter) {}
    RunningHooks(const RunningHooks&) = delete;
    RunningHooks& operator=(const RunningHooks&) = delete;
    ~RunningHooks() { --count; }

private:
    int& count;
};
} // namespace

std::optional<ScreenSize> ScreenSize::Parse(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const ScreenSize size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    const auto fits = [](int side) { return side >= 64 && side <= 8192; };
    // Both sides must lie within 64 to 8192, and one that is no number counts as 0 and fails.
    // 1280x720 passes; 32x720 and 1280x720x2 do not.
    return sides.size() == 2 && fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

App& App::Current() {
    return current ? *current : throw std::logic_error("No app is running");
}

App::App(AppOptions options) : state(std::make_unique<State>(WithDefaults(std::move(options)))) {
    // Tested before any shared state is touched, so a second app leaves the running one as it was.
    if (current) {
        throw std::logic_error("Another app is still running");
    }
    Detail::ResetAppStatics();
    current = this;
    Time::state = {.clock = state->options.clock.get()};
    Random::Seed(state->options.seed ? *state->options.seed : std::random_device()());
    Workers::SetCount(state->options.workers > 0 ? state->options.workers : Workers::DefaultCount());
    state->screenSize = state->options.size;
    try {
        RegisterEngineClasses(state->classes);
        if (state->options.registerClasses) {
            state->options.registerClasses(state->classes);
        }
        state->preferences.emplace(state->options.dataFolder);
        state->content.emplace(state->options.contentFolders, state->classes);
        state->scene.emplace();
        InstallEngineSystems(*this);
    } catch (...) {
        // A destructor does not run for an object whose constructor throws, so the shutdown has to
        // be called here.
        ShutDown();
        throw;
    }
}

App::~App() {
    {
        const RunningHooks running(state->hooksRunning);
        state->scene->NotifyQuit();
    }
    ShutDown();
}

// The scene goes first, while content, preferences and Current() are still there for whatever its
// teardown calls. Time is cleared because it holds a bare pointer to the clock in the options.
void App::ShutDown() {
    state->scene.reset();
    state->work = {};
    state->content.reset();
    Detail::ResetAppStatics();
    state->preferences.reset();
    Log::SetEnabled(true);
    Time::state = {};
    current = nullptr;
}

void App::LoadScene(std::string_view name) {
    if (state->hooksRunning > 0) {
        RequestScene(std::string(name));
        return;
    }
    // Read before the old scene is unloaded, so that a scene that fails to load leaves the old one
    // in place.
    LoadedScene loaded = state->content->LoadScene(name);
    const RunningHooks running(state->hooksRunning);
    state->scene->Unload(false);
    state->sceneName = name;
    state->landscape = loaded.landscape;
    SceneStarting.Raise();
    state->scene->Start(std::move(loaded.roots));
}

void App::LoadRequestedScene() {
    // The request is emptied before the load, so one that the new scene's hooks make is kept for
    // the end of the next frame.
    if (const std::optional<std::string> name = std::exchange(state->requestedScene, std::nullopt)) {
        Faults::Guard([&] { LoadScene(*name); }, [&] { return Format("loading the scene '{0}'", *name); });
    }
}

void App::Frame(double seconds) {
    RunFrame(seconds);
    // This has to wait until RunFrame has returned and its count is taken back; otherwise
    // LoadScene would only file the request again.
    LoadRequestedScene();
}

void App::RunFrame(double seconds) {
    const RunningHooks running(state->hooksRunning);
    Scene& scene = *state->scene;
    AdvanceTime(seconds);
    Run(Phase::input);
    if (Time::Frame() == 1) {
        SetFocused(true);
    }
    Run(Phase::platform);
    Run(Phase::interfaceEvents);

    scene.RunFirstFrames();
    RunFixedSteps();
    scene.Run(Scene::Pass::frame);
    RoutineScheduler::Current().ResumeDue();
    Run(Phase::tweens);
    Run(Phase::navigation);
    Run(Phase::animation);
    Run(Phase::particles);

    // Fixed steps, due routines, tweens and animators have all had their turn, so late hooks see
    // this frame's results.
    scene.Run(Scene::Pass::lateFrame);
    Run(Phase::layout);
    Run(Phase::sound);
    Run(Phase::drawing);
    RoutineScheduler::Current().ResumeAtEndOfFrame();

    scene.Sweep();
    state->preferences->Commit();
}

void App::AdvanceTime(double seconds) {
    state->options.clock->OnFrame(seconds);
    // A frame of 0.5 seconds at a time scale of 2 moves realNow by the full 0.5, but realDelta is
    // 0.1 and game time moves by 0.2.
    const double step = Clamp(seconds, 0.0, LongestStep);
    const double scaledStep = step * Time::Scale();
    Time::State& time = Time::state;
    ++time.frame;
    time.realDelta = static_cast<float>(step);
    time.realNow += seconds;
    time.delta = static_cast<float>(scaledStep);
    time.now += scaledStep;
    // Debt beyond the most steps of one frame is dropped, not carried over.
    state->fixedTimeDue = std::min(state->fixedTimeDue + scaledStep, MaxFixedSteps * double{Time::FixedStep});
}

void App::RunFixedSteps() {
    // Delta reads as the fixed step while these run, and the frame's own is put back afterwards.
    // With 2.5 steps due, two run and half a step waits for the next frame.
    const float frameDelta = std::exchange(Time::state.delta, Time::FixedStep);
    for (; state->fixedTimeDue >= Time::FixedStep; state->fixedTimeDue -= Time::FixedStep) {
        state->scene->Run(Scene::Pass::fixedStep);
        Run(Phase::contacts);
    }
    Time::state.delta = frameDelta;
}

// Work must not add to the phase it is running in: push_back could move the list that Run is
// walking.
void App::On(Phase phase, std::function<void()> work) {
    state->work.at(static_cast<std::size_t>(phase)).push_back(std::move(work));
}

void App::Run(Phase phase) {
    for (const auto& work : state->work.at(static_cast<std::size_t>(phase))) {
        Faults::Guard(work, [phase] { return Format("the {0} phase", phase); });
    }
}

void App::SetFocused(bool focused) {
    // Only a change is passed on, and it is stored first, so a hook that asks reads the new value.
    if (std::exchange(state->focused, focused) != focused) {
        const RunningHooks running(state->hooksRunning);
        state->scene->NotifyFocus(focused);
    }
}

void App::SetPaused(bool paused) {
    if (std::exchange(state->paused, paused) != paused) {
        const RunningHooks running(state->hooksRunning);
        // The hooks run before the flush, so that preferences they set on pausing can still go out
        // with it.
        state->scene->NotifyPause(paused);
        FlushStores(); // A phone may end a paused app without warning.
    }
}

void App::FlushStores() {
    state->preferences->Flush();
    Journal::FlushAll();
}

ScreenSize App::GetScreenSize() const {
    return state->screenSize.value_or(state->landscape ? DefaultLandscape : DefaultPortrait);
}

void App::RequestScene(std::string name) {
    // There is one slot: a later request replaces an earlier one.
    state->requestedScene = std::move(name);
}
bool App::IsSceneRequested() const {
    return state->requestedScene.has_value();
}
const std::string& App::SceneName() const {
    return state->sceneName;
}
bool App::IsLandscape() const {
    return state->landscape;
}
bool App::IsFocused() const {
    return state->focused;
}
bool App::IsPaused() const {
    return state->paused;
}
void App::SetScreenSize(ScreenSize size) {
    state->screenSize = size;
}
int App::TargetFrameRate() const {
    return state->targetFrameRate;
}
void App::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = std::max(framesPerSecond, 1);
}
void App::Quit() {
    // Ends nothing by itself; frames go on until whoever calls Frame heeds IsQuitting.
    state->quitting = true;
}
bool App::IsQuitting() const {
    return state->quitting;
}
const AppOptions& App::Options() const {
    return state->options;
}

} // namespace Engine
