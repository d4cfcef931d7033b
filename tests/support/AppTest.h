#pragma once

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Testing {

/// A test of the real app without a window: a fresh data folder, a seed, and a stepped clock. The app starts
/// at first use. It finds files given to Write first, then tests/content/, then the game's own content.
/// Any fault that the test has not taken fails it.
class AppTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30;

    AppTest();
    void TearDown() override;

    /// Lists the classes that content may name besides the engine's.
    virtual void Register(Engine::ClassRegistry& /*classes*/) {}

    /// Adds a content file: Write("templates/Crate.yaml", "...").
    void Write(std::string_view path, std::string_view text) const;
    Engine::App& GetApp();
    /// Quits the app and starts it again, without a scene, on the same data folder.
    void Restart();
    void LoadScene(std::string_view name);
    /// Loads the scene that `yaml` describes. The text may be indented as a whole.
    void StartScene(std::string_view yaml);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until `holds` does; false when it still does not after that long.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& holds, double seconds);

    /// Input as a player gives it; each takes the frames that the app needs to see it.
    void Tap(Engine::Vector2 point, double heldSeconds = FrameSeconds);
    void MoveMouse(Engine::Vector2 point);
    void SetButton(int button, bool held);
    void Click(Engine::Vector2 point, int button = 0);
    void SetKey(Engine::KeyCode key, bool held);
    /// Holds the keys together for that many frames, and takes one more to let go.
    void Press(std::initializer_list<Engine::KeyCode> keys, int frames = 1);

    /// These throw when there is no such object or component.
    Engine::SceneObject& Find(std::string_view path);
    template <class T> T& Find(std::string_view path) {
        return *Engine::Ref<T>(Find(path).GetComponent<T>());
    }

    struct LogLine {
        Engine::LogLevel level;
        std::string text;
    };
    /// How many log lines so far hold the text.
    [[nodiscard]] int Logged(std::string_view text) const;
    /// The number of faults so far, which then no longer fail the test.
    int TakeFaults();

    Engine::TemporaryFolder folder;
    std::shared_ptr<Engine::SteppedClock> clock = std::make_shared<Engine::SteppedClock>();
    Engine::AppOptions options; ///< May be changed before the app starts.
    std::vector<LogLine> log;

private:
    std::unique_ptr<Engine::App> app;
    int scenesWritten = 0;
};

} // namespace Testing
