#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/CallbackList.h"
#include "engine/scene/Roster.h"

namespace Engine {

class App;
class ClassRegistry;
class MeshRenderer;
class Model;

/// Runs a state machine over the clips of the model on its own object. States advance for every running
/// animator; poses are worked out only when something asks for them.
///
/// A state whose clip the model lacks, or an animator without a model, stands at rest for a nominal second.
/// Parameters and the state are kept while it is disabled.
class Animator final : public Component, public Enrolled<Animator> {
public:
    static void Describe(Class<Animator>& type);

    [[nodiscard]] const AnimatorController* Controller() const { return controller; }

    /// A parameter that the controller lacks reads as false, and setting it does nothing.
    [[nodiscard]] bool HasParameter(std::string_view name) const { return BitOf(name) != 0; }
    [[nodiscard]] bool GetBool(std::string_view name) const { return (Live().parameters & BitOf(name)) != 0; }
    void SetBool(std::string_view name, bool value);
    /// Sets the parameters of `values.mask` at once, each to its bit of `values.bits`; the controller's
    /// `ParameterBit` tells which bit is whose.
    void SetBools(AnimatorController::Values values) { Assign(Live(), values); }
    /// It reads as true until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = Live().speed = value; }

    /// During a transition the current state is still the one that is being left.
    [[nodiscard]] const std::string& StateName() const;
    [[nodiscard]] bool IsInState(std::string_view name) const { return StateName() == name; }
    /// How often the state's clip has played; it goes on past 1.
    [[nodiscard]] float NormalizedTime() const { return static_cast<float>(Live().current.time); }
    /// Seconds that one playing of the state takes, at an animator's speed of 1.
    [[nodiscard]] float StateLength() const { return Live().current.length; }
    [[nodiscard]] bool IsInTransition() const { return Live().next.has_value(); }
    /// Starts a state from its beginning, at once. An unknown name gives a warning.
    void Play(std::string_view state) { PlayFrom(state, 0); }
    /// The same, as far into the state as that many playings of its clip.
    void PlayFrom(std::string_view state, float normalizedTime);

    /// Wakes the component in that pass whenever the state, or whether it is in a transition, changes, so
    /// that a component whose hook only tests those may rest in between (Component::RestInPass).
    void WakeOnStateChange(Component& watcher, FramePass pass);

    [[nodiscard]] AnimatorOverrideController* OverrideController() const { return overrides; }
    /// Swaps the clips; the state, its progress and the parameters stay. Null for the controller's own.
    void SetOverrideController(AnimatorOverrideController* value);

    // --- For the engine

    /// What a step leaves for the calling thread: a clip's event that is due, or, without one, the waking of
    /// the animator's watchers.
    struct Deferred {
        std::uint32_t motion = 0; ///< Its place in the roster.
        std::uint32_t order = 0;  ///< Among those of the thread that stepped it.
        CallbackList<>* calls = nullptr;
    };

    static void StepAll();
    /// Changes `poses`, the model's nodes at rest, into those of this moment.
    void Pose(std::span<NodePose> poses) const;

private:
    /// Calls an action whenever a clip passes a point.
    struct ClipEvent {
        static void Describe(Class<ClipEvent>& type);

        std::string clip;
        float at = 0; ///< Normalised time.
        CallbackList<> calls;
    };
    struct Playback {
        void Sample(std::span<NodePose> poses) const;

        int state = -1;
        const AnimationClip* clip = nullptr;
        bool loop = true;
        float length = 1;
        double time = 0; ///< Normalised.
    };
    /// All that a frame's step reads and changes. Those of the running animators lie side by side, in the
    /// order of the roster, so that the pass over an army reads them one after another rather than each
    /// animator where it lies; a disabled animator keeps its own.
    struct Motion {
        Animator* owner = nullptr;
        Ref<AnimatorController> controller;
        float speed = 1;
        bool hasEvents = false;
        bool watched = false; ///< Its owner has components to wake when the state changes.
        std::uint64_t parameters = 0;
        Playback current;
        std::optional<Playback> next;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Motion& Live() { return moving ? motions[place] : own; }
    [[nodiscard]] const Motion& Live() const { return moving ? motions[place] : own; }

    [[nodiscard]] std::uint64_t BitOf(std::string_view name) const;
    /// Where a step notes what it leaves for later.
    struct StepLog {
        void Add(CallbackList<>* calls);

        std::vector<Deferred>& log;
        std::uint32_t motion;
    };
    /// Changes the motion alone, and reads only what no other step changes.
    static void Step(Motion& motion, float seconds, StepLog log);
    [[nodiscard]] const Model* GetModel() const;
    [[nodiscard]] static const AnimatorController::Transition* FindOpenTransition(const Motion& motion);
    void Take(Motion& motion, const AnimatorController::Transition& transition);
    [[nodiscard]] Playback Enter(Motion& motion, int state);
    static void Leave(Motion& motion, const Playback& playback);
    static void Assign(Motion& motion, AnimatorController::Values values);
    void Bind(Playback& playback) const;
    void WakeStateWatchers();
    static void Advance(Motion& motion, Playback& playback, float seconds, StepLog log);

    Ref<AnimatorController> controller;
    std::string
        clip; ///< Without a controller, each clip of the model is a state, and this is the current one.
    bool loop = true; ///< Without a controller.
    Ref<AnimatorOverrideController> overrides;
    /// The first renderer of its object when it woke, which stays the first while it lasts: a state entered
    /// on a worker reads its clips without walking the object's components.
    Ref<MeshRenderer> renderer;
    float speed = 1;
    std::vector<ClipEvent> events;
    struct StateWatcher {
        Ref<Component> component;
        FramePass pass;
    };
    std::vector<StateWatcher> stateWatchers;

    Motion own;
    bool moving = false; ///< Its motion lies in `motions`, at its place in the roster.
    static inline std::vector<Motion> motions;
};

void RegisterAnimationClasses(ClassRegistry& classes);
void InstallAnimation(App& app);

} // namespace Engine
