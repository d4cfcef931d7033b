#pragma once

#include "engine/scene/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ClassRegistry;
class Clock;

struct ScreenSize {
    int width = 0;
    int height = 0;

    /// Reads "540x960".
    [[nodiscard]] static std::optional<ScreenSize> Parse(std::string_view text);
    bool operator==(const ScreenSize&) const = default;
};

struct AppOptions {
    std::vector<std::string> contentFolders; ///< Empty for those that stand beside the program.
    std::string dataFolder;                  ///< Empty for the user's.
    std::optional<ScreenSize> size;          ///< In pixels. Unset: by the scene's orientation.
    bool fullscreen = false;
    bool sound = false;
    std::optional<std::uint64_t> seed; ///< Unset for another sequence at every start.
    std::shared_ptr<Clock> clock;      ///< Null for the system's.
    /// The threads over which a frame may split its work, the main one included; 0 for the machine's
    /// default. The game comes out the same whatever the number.
    int workers = 0;
    /// Lists the classes of the layers above the engine.
    std::function<void(ClassRegistry&)> registerClasses;
};

/// The places in the frame where the engine's systems work, in the frame's order.
enum class Phase {
    input,
    platform,
    interfaceEvents,
    // OnFirstFrame hooks; then, for each fixed step, the OnFixedStep hooks and:
    contacts,
    // OnFrame hooks and the routines that are due; then:
    tweens,
    navigation,
    animation,
    particles,
    // OnLateFrame hooks; then:
    layout,
    sound,
    drawing,
    // End-of-frame routines, destruction, the preference commit, a pending scene change.
};

/// One run of the program, from start to quit: content, preferences, the scene and the frame. There is one at
/// a time; making another after it is a restart. It opens no window: whoever owns it calls Frame.
class App {
public:
    [[nodiscard]] static App& Current();

    /// Throws a std::exception with a message for the user when the data folder or the content is unusable.
    explicit App(AppOptions options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Replaces the scene on the spot, and throws a ContentError that leaves the old one in place. Asked from
    /// inside a hook, a callback or a routine, it waits for the end of the frame instead, as RequestScene
    /// does, so that nothing that runs is freed.
    void LoadScene(std::string_view name);
    /// Replaces the scene at the end of this frame.
    void RequestScene(std::string name);
    [[nodiscard]] bool IsSceneRequested() const;
    [[nodiscard]] const std::string& SceneName() const;
    [[nodiscard]] bool IsLandscape() const;

    /// Runs one frame that comes `seconds` of real time after the last.
    void Frame(double seconds);
    /// Adds work to every frame from now on. Not from inside that phase.
    void On(Phase phase, std::function<void()> work);

    /// Both tell the components at once, when the value changes. Focus comes by itself in the first frame.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    [[nodiscard]] bool IsFocused() const;
    [[nodiscard]] bool IsPaused() const;
    /// Sends what is stored so far to the disk, as the end of a frame does, and waits for it: for when no
    /// frame may come for a while.
    void FlushStores();

    /// In pixels.
    [[nodiscard]] ScreenSize GetScreenSize() const;
    void SetScreenSize(ScreenSize size);
    [[nodiscard]] int TargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);

    /// Asks the owner to stop after this frame.
    void Quit();
    [[nodiscard]] bool IsQuitting() const;

    /// With the folders and the clock filled in.
    [[nodiscard]] const AppOptions& Options() const;
    [[nodiscard]] static std::string_view Version();

    /// A new scene is in place and none of its hooks has run yet.
    Event<> SceneStarting;

private:
    struct State;

    void Run(Phase phase);
    void RunFrame(double seconds);
    void AdvanceTime(double seconds);
    void RunFixedSteps();
    void LoadRequestedScene();
    void ShutDown();

    std::unique_ptr<State> state;
};

} // namespace Engine
