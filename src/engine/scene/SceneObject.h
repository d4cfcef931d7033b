#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ClassInfo;
class Component;
template <class T> const ClassInfo& ClassOf();

/// Which pose stays as it is when an object gets another parent.
enum class Keep { worldPose, localPose };
/// Whether a lookup descends into children that are switched off.
enum class Inactive { skip, include };

/// Hears that an object's world pose may have changed, so that it need not read every pose it follows.
class PoseWatcher {
public:
    /// With the key that the object was given to watch by.
    virtual void PoseMayHaveChanged(std::uint32_t key) = 0;

protected:
    PoseWatcher() = default;
    PoseWatcher(const PoseWatcher&) = default;
    PoseWatcher& operator=(const PoseWatcher&) = default;
    ~PoseWatcher() = default;
};

/// A node of the scene tree: a name, a pose, ordered children and ordered components. It is its own
/// transform. The scene owns it; make one with CreateObject or Instantiate (Scene.h).
class SceneObject final : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down: "/Game/Battle".
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] int Layer() const { return layer; }
    /// Ignores a number that is no layer.
    void SetLayer(int newLayer);

    /// Its own switch.
    [[nodiscard]] bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on, in a running scene.
    [[nodiscard]] bool IsActive() const { return active; }
    /// Runs the hooks of the subtree before it returns.
    void SetActive(bool value);
    /// A template is loaded content that never starts: it is there to be read and copied.
    [[nodiscard]] bool IsTemplate() const { return isTemplate; }

    // --- The tree

    [[nodiscard]] SceneObject* Parent() const { return parent; }
    /// Null makes it a root. It becomes the last child, unless it has that parent already.
    void SetParent(SceneObject* newParent, Keep keep = Keep::worldPose);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws std::out_of_range.
    [[nodiscard]] SceneObject& Child(int index) const {
        return *children.at(static_cast<std::size_t>(index));
    }
    /// A copy, safe to walk while the tree changes.
    [[nodiscard]] std::vector<SceneObject*> Children() const;
    /// A descendant, active or not, by its name or by a path such as "Panel/Title" or "../Icon".
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    /// True for the object itself too.
    [[nodiscard]] bool IsInside(const SceneObject& ancestor) const;
    [[nodiscard]] int SiblingIndex() const;
    /// An index past either end stands for that end.
    void SetSiblingIndex(int index);

    // --- The pose

    [[nodiscard]] Vector3 LocalPosition() const { return local.position; }
    [[nodiscard]] Quaternion LocalRotation() const { return local.rotation; }
    [[nodiscard]] Vector3 LocalScale() const { return local.scale; }
    /// In 0..360; angles that were set read back as they were set.
    [[nodiscard]] Vector3 LocalEulerAngles() const;
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 angles);

    [[nodiscard]] Vector3 Position() const { return World().position; }
    [[nodiscard]] Quaternion Rotation() const { return World().rotation; }
    /// The product of the scales down to here. Poses compose without shear.
    [[nodiscard]] Vector3 Scale() const { return World().scale; }
    /// The 128 bytes that reading or setting its pose reads first, its parent and its world and local poses,
    /// for a component whose hooks do either to have them read ahead (Component::ReadAheadInPasses).
    [[nodiscard]] const void* PoseAddress() const { return &worldIsStale; }
    [[nodiscard]] Vector3 EulerAngles() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles);
    /// Sets the position, and the rotation when one is given, as SetPosition and SetRotation do, and answers
    /// the position as Position() then would. The world pose is read as well, and so readies the next telling
    /// of a watcher; an object without a parent is marked stale once for both: for a crowd that moves and
    /// reads back hundreds of objects a frame.
    Vector3 MoveTo(Vector3 position, const Quaternion* rotation);

    [[nodiscard]] Vector3 Forward() const { return Rotation() * Axis::Forward; }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Axis::Right; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Axis::Up; }
    void LookAt(Vector3 point, Vector3 up = Axis::Up);
    /// Turns about its own axes.
    void Rotate(Vector3 angles);
    void RotateAround(Vector3 point, Vector3 axis, float angle);

    [[nodiscard]] Vector3 LocalToWorld(Vector3 point) const;
    [[nodiscard]] Vector3 WorldToLocal(Vector3 point) const;
    [[nodiscard]] Matrix4 WorldMatrix() const;
    /// Differs from its last reading when the world pose may have changed: for caches that follow a pose.
    [[nodiscard]] std::uint32_t PoseVersion() const {
        World();
        return poseVersion;
    }
    /// Has `watcher` told, the first time after each reading of the world pose, that it may have changed: by
    /// the object's own setters, an ancestor's, or another parent. A watcher reads the pose when it begins,
    /// as only a reading readies the next telling. Answers false, and changes nothing, while another key or
    /// watcher has it; a copy of the object is not watched.
    bool WatchPose(PoseWatcher& watcher, std::uint32_t key) {
        if (poseWatcher && (poseWatcher != &watcher || poseWatchKey != key)) {
            return false;
        }
        poseWatcher = &watcher;
        poseWatchKey = key;
        return true;
    }
    void StopWatchingPose() { poseWatcher = nullptr; }

    // --- Components, by class or interface. Lookups answer null or a copy.

    /// On an active object its wake and enable hooks run before this returns.
    template <class T> T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `configure` gets the component before any of its hooks runs.
    template <class T, class Configure> T& AddComponent(Configure configure) {
        auto owned = std::make_unique<T>();
        T& component = *owned;
        Attach(std::move(owned), ClassOf<T>());
        configure(component);
        Start(component);
        return component;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T> [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = As<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    /// Depth first, the object itself first.
    template <class T> [[nodiscard]] T* GetComponentInChildren(Inactive inactive = Inactive::skip) const {
        T* found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->activeSelf || inactive == Inactive::include) {
                found = (*child)->GetComponentInChildren<T>(inactive);
            }
        }
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::skip) const {
        std::vector<T*> found;
        AppendComponentsInChildren(found, inactive);
        return found;
    }
    /// The same into a list of the caller's, emptied first, so that one kept between calls need not grow
    /// again.
    template <class T> void CollectComponentsInChildren(std::vector<T*>& found, Inactive inactive) const {
        found.clear();
        AppendComponentsInChildren(found, inactive);
    }
    /// On the object itself, or on the nearest ancestor that has one.
    template <class T> [[nodiscard]] T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

private:
    friend class Scene;
    friend class ObjectBuilder;
    friend class ObjectCopier;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };
    using Owned = std::unique_ptr<SceneObject>;

    explicit SceneObject(std::string name);

    const Pose& World() const {
        if (worldIsStale) {
            RefreshWorld();
        }
        return world;
    }
    void RefreshWorld() const;
    void InvalidateWorld();
    /// The world rotation as a refresh would work it out, to the bit, leaving the stale ones stale: setting a
    /// part's rotation each frame need not make its ancestors' other parts fresh, which the next move of the
    /// ancestor would have to mark stale again one by one.
    [[nodiscard]] Quaternion RotationLeavingStale() const {
        if (!worldIsStale) {
            return world.rotation;
        }
        return parent ? parent->RotationLeavingStale() * local.rotation : local.rotation;
    }

    /// Puts a finished subtree under `newParent` or among the roots, and starts it.
    static SceneObject& Enter(Owned object, SceneObject* newParent);
    /// Takes the object out of its parent or the roots.
    Owned Leave();
    /// Its parent's children, or the roots, whose list may hold the empty slots of those that left.
    [[nodiscard]] std::vector<Owned>& Siblings() const;
    /// Where it lies in that list, empty slots included.
    [[nodiscard]] std::size_t Slot() const;
    void RefreshActive();
    void CollectActiveChanges(std::vector<Component*>& changed);
    /// The changes around an object that its components may hear of.
    enum class Change : std::uint8_t { layer, parent, children };
    /// Runs the hook of that change on each of its components, unless none has one.
    void NotifyComponents(Change change);

    Component& Attach(std::unique_ptr<Component> component, const ClassInfo& type);
    static void Start(Component& component);

    template <class T> void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = As<T>(component.get())) {
                found.push_back(match);
            }
        }
    }
    template <class T> void AppendComponentsInChildren(std::vector<T*>& found, Inactive inactive) const {
        AppendComponents(found);
        for (const Owned& child : children) {
            if (child->activeSelf || inactive == Inactive::include) {
                child->AppendComponentsInChildren(found, inactive);
            }
        }
    }

    mutable bool worldIsStale = true; ///< When set, it is set on all descendants too.
    /// When set, every descendant's world is stale, so that invalidating this one's need not visit them: a
    /// walking unit's parts are seldom read between its steps.
    mutable bool descendantsAreStale = true;
    bool activeSelf = true;
    bool active = false;
    bool isTemplate = false;
    bool dying = false; ///< Its destroy hooks have begun.
    bool keptAcrossLoads = false;
    bool wakesRestingOnMove = false; ///< Some of its components rest until its world pose changes.
    std::uint8_t layer = Layers::Default;
    /// One bit for each change that none of its components hears of, learnt when every one of them ran only
    /// the default hook of it: a unit hears of every effect that comes and goes under it. A component that
    /// joins clears them.
    std::uint8_t unheardChanges = 0;
    /// While some of its components rest until it moves: one more than the place among its components of the
    /// only one that does, so that a move need not read every component; 0 for a move to read them all.
    std::uint8_t restingOnMoveSlot = 0;
    mutable std::uint32_t poseVersion = 0;
    std::uint32_t poseWatchKey = 0;
    PoseWatcher* poseWatcher = nullptr;
    SceneObject* parent = nullptr; ///< Beside the poses, which setting a world pose reads it with.
    mutable Pose world;
    Pose local;
    std::optional<Vector3> eulerAsSet;
    /// Where among its siblings it was last found, and where a search for it begins: the roots are thousands
    /// (every unit, every parked effect), and siblings before it leaving only move it nearer the front. A
    /// root's is where it lies, or near it after a move among them, as a root that leaves empties its slot
    /// rather than moving those after it.
    mutable std::size_t siblingHint = 0;
    std::vector<Owned> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

} // namespace Engine
