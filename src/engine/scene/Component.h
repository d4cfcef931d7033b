#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine {

template <class T> class Class;

/// The passes of the frame hooks: the fixed steps, then the frame, then the late frame.
enum class FramePass : std::uint8_t { fixedStep, frame, lateFrame };

/// Behaviour or data attached to a scene object, which owns it.
///
/// An interface whose implementers are components derives from it *virtually*, and so does any class that
/// implements such an interface. Constructors and destructors must not touch the scene: use the hooks.
class Component : public virtual Tracked {
public:
    /// Declares the fields that content may set and the actions that it may bind (content/Class.h).
    static void Describe(Class<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    [[nodiscard]] SceneObject& Object() const { return *sceneObject; }
    [[nodiscard]] const ClassInfo& GetClass() const { return *classInfo; }
    /// The name of its most derived class, without a namespace.
    [[nodiscard]] const std::string& ClassName() const;

    /// A disabled component gets no frame hooks; its routines and subscriptions go on.
    [[nodiscard]] bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool value);
    [[nodiscard]] bool IsActiveAndEnabled() const { return life.running; }

    /// Runs the routine up to its first wait. On an inactive object nothing runs and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(RoutineHandle handle) { handle.Stop(); }
    void StopAllRoutines();

    /// Runs its hook in that pass again after RestInPass: by whatever changes what the hook reads. Nothing
    /// unless it rests in that pass.
    void WakeInPass(FramePass pass);

    template <class T> [[nodiscard]] T* GetComponent() const { return sceneObject->GetComponent<T>(); }
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        return sceneObject->GetComponents<T>();
    }
    template <class T> [[nodiscard]] T* GetComponentInChildren(Inactive inactive = Inactive::skip) const {
        return sceneObject->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::skip) const {
        return sceneObject->GetComponentsInChildren<T>(inactive);
    }
    template <class T> [[nodiscard]] T* GetComponentInParent() const {
        return sceneObject->GetComponentInParent<T>();
    }

protected:
    /// Once, when its object first becomes active, also if the component is disabled. Its fields are loaded.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it is active and enabled.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Once, if it ever woke. Refs into the subtree that is being destroyed are still valid.
    virtual void OnDestroy() {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// For a hook that knows it has nothing to do until something that it hears of changes: the pass of that
    /// hook passes the component by, without reading it, until WakeInPass, until it is disabled or, with
    /// `untilMoved`, until its object's world pose changes. It keeps its place in the pass, so that one woken
    /// before the pass reaches it runs in that pass, as if it had never rested. Nothing while it is in no
    /// pass.
    void RestInPass(FramePass pass, bool untilMoved);
    /// Names the 128 bytes that its frame hooks read first, and up to two more places of 128 bytes elsewhere
    /// that they go on to read (such as an object's pose, SceneObject::PoseAddress), for the passes to read
    /// them ahead of time with the component. Null names none.
    void ReadAheadInPasses(const void* data, const void* alsoData = nullptr, const void* andData = nullptr) {
        readAhead = {data, alsoData, andData};
    }

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;
    friend class RoutineState;
    friend class ObjectBuilder;
    friend class ObjectCopier;

    // The frame hooks. Override them like the others. These defaults take the class off the pass for good,
    // and are private so that no override can call them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    // The hooks that hear of a change around its object. Override them like the others. These defaults tell
    // the object that they were all it had, so that it stops giving notice of that change, and are private
    // for the same reason.
    /// Its own object stands on another layer.
    virtual void OnLayerChanged();
    /// Its own object has another parent.
    virtual void OnParentChanged();
    /// Its own object gained or lost a child, or a child changed its place or its switch.
    virtual void OnChildrenChanged();
    /// Set by those defaults: whether the hook that ran last was one of them.
    static inline bool ranDefaultHook = false;

    /// Runs whichever of the wake, enable and disable hooks its flags and its object's now call for.
    void Synchronise();
    /// Runs a hook; an exception from it becomes a fault.
    void RunHook(void (Component::*hook)(), const char* hookName);
    [[nodiscard]] std::string Whereabouts(std::string_view activity) const;

    SceneObject* sceneObject = nullptr;
    const ClassInfo* classInfo = nullptr;
    std::array<const void*, 3> readAhead{};
    RoutineState* firstRoutine = nullptr;
    struct {
        bool enabled = true;
        bool woken = false;
        bool running = false;               ///< Between its enable and its disable hook.
        bool started = false;               ///< Its first-frame hook has run.
        bool joined = false;                ///< It takes part in the frame's passes.
        bool dying = false;                 ///< Its destroy hooks have begun.
        std::uint8_t passLists = 0;         ///< One bit for each pass whose list holds it.
        std::uint8_t resting = 0;           ///< One bit for each pass that passes it by.
        std::uint8_t restingUntilMoved = 0; ///< Of those, the passes that a change of its pose wakes it in.
    } life;
    /// Its place in the list of each pass that holds it, which grows with the order of joining.
    std::array<std::uint64_t, 3> passPlaces{};
};

} // namespace Engine
