/*
 * Runs the app for a test, one stepped frame at a time. The constructor only prepares the options
 * and redirects the log; the app itself is made by the first call that goes through GetApp, so
 * changes to the options count only before that. The input helpers feed an event and then step
 * frames, so that the app has seen it when they return. The fault count and the log sink are
 * shared by the whole process, so each test sets them up and TearDown settles them.
 */
#include "support/AppTest.h"

#include "engine/input/Input.h"
#include "engine/platform/Folders.h"

#include <algorithm>

namespace Testing {

using namespace Engine;

AppTest::AppTest() {
    options = {.contentFolders = {folder / "content", Folders::Install() + "/test-content",
                                  Folders::Content(), Folders::Assets()},
               .dataFolder = folder / "data",
               .seed = 1,
               .clock = clock,
               .registerClasses = [this](ClassRegistry& classes) { Register(classes); }};
    Faults::Reset();
    Log::SetSink([this](LogLevel level, std::string_view text) {
        log.push_back({level, std::string(text)});
    });
}

void AppTest::TearDown() {
    // The app goes first, while the sink still stands, so that lines logged as it quits are kept
    // too. The sink must then go, since it writes to a member of this test.
    app.reset();
    Log::SetSink({});
    EXPECT_EQ(Faults::Count(), 0) << "The app survived a mistake; see the log below.";
    if (HasFailure()) {
        constexpr std::size_t MostLines = 25;
        // Info lines are dropped before the cut, so that they take none of the 25 places.
        std::erase_if(log, [](const LogLine& line) { return line.level == LogLevel::info; });
        log.resize(std::min(log.size(), MostLines));
        for (const LogLine& line : log) {
            std::cout << Format("{0}: {1}\n", line.level, line.text);
        }
    }
}

void AppTest::Write(std::string_view path, std::string_view text) const {
    folder.Write(Format("content/{0}", path), text);
}

App& AppTest::GetApp() {
    if (!app) {
        app = std::make_unique<App>(options);
    }
    return *app;
}

void AppTest::Restart() {
    // The old app is gone before the new one opens the same data folder.
    app.reset();
    GetApp();
}

void AppTest::LoadScene(std::string_view name) {
    GetApp().LoadScene(name);
}

void AppTest::StartScene(std::string_view yaml) {
    // The counter gives each scene a file of its own: test1, then test2.
    const std::string name = Format("test{0}", ++scenesWritten);
    Write(Format("scenes/{0}.yaml", name), yaml);
    LoadScene(name);
}

void AppTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        GetApp().Frame(FrameSeconds);
    }
}

void AppTest::Wait(double seconds) {
    // Rounded to whole frames of 1/30 s: 0.5 s is 15 frames, and 0.01 s is none.
    Step(ToInt(std::round(seconds / FrameSeconds)));
}

bool AppTest::StepUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is asked before the first frame and again after each, so one that already
    // holds costs no frame, and 0 seconds still asks once.
    for (int frames = ToInt(std::round(seconds / FrameSeconds)); !holds(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void AppTest::Tap(Vector2 point, double heldSeconds) {
    InputFeed::TouchDown(0, point);
    Wait(heldSeconds);
    InputFeed::TouchUp(0, point);
    Step();
}

void AppTest::MoveMouse(Vector2 point) {
    InputFeed::MoveMouse(point);
    Step();
}

void AppTest::SetButton(int button, bool held) {
    InputFeed::SetButton(button, held);
    Step();
}

void AppTest::Click(Vector2 point, int button) {
    MoveMouse(point);
    SetButton(button, true);
    SetButton(button, false);
}

void AppTest::SetKey(KeyCode key, bool held) {
    InputFeed::SetKey(key, held);
    Step();
}

void AppTest::Press(std::initializer_list<KeyCode> keys, int frames) {
    for (const bool held : {true, false}) {
        for (const KeyCode key : keys) {
            // Every key changes before the frame is stepped, so the app sees them go down, or up,
            // together.
            InputFeed::SetKey(key, held);
        }
        Step(held ? frames : 1);
    }
}

SceneObject& AppTest::Find(std::string_view path) {
    SceneObject* object = Scene::Current().Find(path);
    return object ? *object : throw std::runtime_error(Format("The scene has no object '{0}'", path));
}

int AppTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        log, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

int AppTest::TakeFaults() {
    const int count = Faults::Count();
    Faults::Reset();
    return count;
}

} // namespace Testing
