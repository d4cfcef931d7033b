#pragma once

#include "drive/Script.h"
#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Drive {

using Arguments = std::vector<std::string>;

/// Plays a script against the real app, on a stepped clock and as fast as it can. The commands and values
/// that scripts use are added to it; each reports failure by throwing a std::exception.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    Driver(Engine::AppOptions options, std::string scene);

    /// `usage` names the arguments, optional ones in brackets: "TARGET [BUTTON]".
    void AddCommand(std::string name, std::string usage, std::function<void(const Arguments&)> run);
    /// A name that ends in ":" is followed by a subject, which `read` gets: "pref:".
    void AddValue(std::string name, std::function<std::string(const std::string& subject)> read);

    /// Throws ScriptError for a step that fails or after which there is a fault.
    void Play(const std::vector<Step>& script);

    // --- For commands

    void Start();
    void Quit() { app.reset(); }
    [[nodiscard]] bool IsStarted() const { return app != nullptr; }
    /// Throws before `start`.
    [[nodiscard]] Engine::App& GetApp() const;
    [[nodiscard]] const Engine::AppOptions& Options() const { return options; }
    [[nodiscard]] Engine::SteppedClock& GetClock() const { return *clock; }

    /// Throws at the first fault. While the app has lost the focus it steps none, as a window's loop does,
    /// and only the time goes by: the first frame back counts all of it.
    void StepFrames(int frames = 1) const;
    /// The frames stepped since the app last started.
    [[nodiscard]] int Frame() const { return frame; }
    /// `observe` is called with the number of every frame from now on, until it answers false.
    void OnEachFrame(std::function<bool(int frame)> observe) { frameObservers.push_back(std::move(observe)); }
    [[nodiscard]] std::string Read(const std::string& value) const;

    /// The objects, active or not, with that name or whose path ends that way; in scene order.
    [[nodiscard]] std::vector<Engine::SceneObject*> FindAll(std::string_view target) const;
    /// The first active one of them, else the first. Throws when there is none.
    [[nodiscard]] Engine::SceneObject& Find(std::string_view target) const;

    [[nodiscard]] static double Number(const std::string& argument);
    /// The frames that make up an argument in seconds.
    [[nodiscard]] static int Frames(const std::string& seconds);

private:
    struct Command {
        std::string usage;
        std::function<void(const Arguments&)> run;
    };

    void CheckSpelling(const std::vector<Step>& steps) const;
    void Run(const std::vector<Step>& steps);
    static void RequireNoFault();

    std::shared_ptr<Engine::SteppedClock> clock = std::make_shared<Engine::SteppedClock>();
    Engine::AppOptions options;
    std::string scene;
    std::unique_ptr<Engine::App> app;
    mutable int frame = 0;
    mutable double asleepSeconds = 0; ///< Gone by since the app lost the focus, or was paused.
    mutable std::vector<std::function<bool(int)>> frameObservers;
    std::map<std::string, Command> commands;
    std::map<std::string, std::function<std::string(const std::string&)>> values;
};

/// Calls `visit` for every live object, in scene order.
void ForEachObject(const std::function<void(Engine::SceneObject&)>& visit);

/// pref, start, restart, wait, clock, focus, call, expect, until, print, hashes, state; pref:, negative:,
/// count:, faults, hash, rss.
void AddCoreCommands(Driver& driver);
/// shot; draws.
void AddDrawingCommands(Driver& driver);
/// tap, hold, drag, point, key, type, monkey, leave, controls; text:, visible:.
void AddInputCommands(Driver& driver);
/// task.
void AddMatchCommands(Driver& driver);
/// record; record:, faction:, match, ledger.
void AddMatchRecord(Driver& driver);
/// fight.
void AddBattleCommands(Driver& driver);

} // namespace Drive
