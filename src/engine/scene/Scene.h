#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {

SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// Copies a template or a live subtree, with its name and its local pose. Described fields are copied
/// deeply; references into the subtree point into the copy. An active copy has woken when this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, at a world pose that it has before any hook runs.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

namespace Detail {
Component& InstantiateComponent(const Component& original, SceneObject* parent);
Component& InstantiateComponent(const Component& original, Vector3 position, Quaternion rotation,
                                SceneObject* parent = nullptr);
} // namespace Detail

/// Copies the component's whole object and answers the same component of the copy.
template <std::derived_from<Component> T> T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return *As<T>(&Detail::InstantiateComponent(original, parent));
}
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) {
    return *As<T>(&Detail::InstantiateComponent(original, position, rotation, parent));
}

/// Destroys at the end of the frame; until then the target is valid. Null and repeats are harmless.
void Destroy(SceneObject* object);
void Destroy(Component* component);
/// The target is absent when this returns, though its memory stays until the end of the frame.
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);

/// The live objects of the app, and the passes of hooks over them.
class Scene {
public:
    [[nodiscard]] static Scene& Current();

    Scene();
    ~Scene();

    /// A copy, in scene order.
    [[nodiscard]] std::vector<SceneObject*> Roots() const;
    /// By its path from the top, active or not: "Game/Battle".
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

    /// These walk the whole scene: not for use in every frame.
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(Inactive inactive = Inactive::skip) const {
        std::vector<T*> found;
        for (const auto& root : roots) {
            if (root && (root->IsActive() || inactive == Inactive::include)) {
                root->AppendComponentsInChildren(found, inactive);
            }
        }
        return found;
    }
    template <class T> [[nodiscard]] T* FindComponent(Inactive inactive = Inactive::skip) const {
        const std::vector<T*> found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Makes the object a root that scene changes leave alone, with its routines.
    static void KeepAcrossLoads(SceneObject& object);

private:
    friend class App;
    friend class Component;
    friend class SceneObject;
    friend void Destroy(SceneObject*);
    friend void Destroy(Component*);
    friend void DestroyNow(SceneObject*);
    friend void DestroyNow(Component*);
    friend SceneObject& CreateObject(std::string, SceneObject*);

    using Pass = FramePass;
    static constexpr std::size_t PassCount = 3;

    /// A pass's list holds its members in the order of their places.
    struct Member {
        Ref<Component> component;
        std::uint64_t place : 63 = 0;
        std::uint64_t resting : 1 = 0; ///< Passed by without reading the component: it rests in this pass.
    };

    static SceneObject& Create(std::string name, SceneObject* parent);
    /// Destroys the roots that are not kept across loads, or all of them.
    void Unload(bool evenKept);
    /// Adds the roots of a loaded scene, all before the first hook runs.
    void Start(std::vector<std::unique_ptr<SceneObject>> newRoots);

    void RunFirstFrames();
    void Run(Pass pass);
    static void LeavePass(Component& component, Pass pass);
    void Rest(Component& component, Pass pass, bool untilMoved);
    void Wake(Component& component, Pass pass);
    void WakeEverywhere(Component& component);
    /// Wakes the components of the object that rest until it moves.
    void WakeMoved(const SceneObject& object);
    void Broadcast(const char* hookName, const std::function<void(Component&)>& hook) const;
    void NotifyFocus(bool focused) const;
    void NotifyPause(bool paused) const;
    void NotifyQuit() const;

    /// Empties the root's slot, so that those after it keep theirs; the empty slots go once they are half.
    SceneObject::Owned LeaveRoots(SceneObject& root);
    /// Drops the roots' empty slots, keeping the others' order.
    void CompactRoots();

    void Remove(const std::vector<SceneObject*>& subtrees);
    void Remove(Component& component);
    static void RunDestroyHooks(const std::vector<Component*>& components);
    /// Carries out the frame's Destroy calls and frees what has been destroyed.
    void Sweep();

    /// In scene order, with an empty slot for each root that left since they were last compacted: the roots
    /// are thousands (every unit, every parked effect), and a hit effect leaves them to follow the unit hit.
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::size_t vacantRoots = 0;
    std::vector<Ref<Component>> joining; ///< Enabled since the last pass of first-frame hooks.
    std::array<std::vector<Member>, PassCount> passes;
    /// A bit for each member of the list, set while it does not rest: most do, in a battle, so a pass
    /// goes from one that runs to the next without reading those between.
    std::array<std::vector<std::uint64_t>, PassCount> awake;
    std::array<std::uint64_t, PassCount> nextPlaces{};
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};

} // namespace Engine
