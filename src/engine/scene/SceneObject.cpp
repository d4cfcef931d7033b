/*
 * Keeps a tree of objects consistent as its shape, its on/off switches and its poses change.
 * SetActive and Enter bring the active flags of a subtree up to date before any component reacts,
 * while NotifyComponents tells components about changes of layer, parent or children. World poses
 * are computed lazily: setters change only the local pose and InvalidateWorld marks the subtree
 * stale, then World() calls RefreshWorld at the next reading, ancestors first. A move in the tree
 * goes through Leave and then Enter, which hand the owning pointer from one sibling list to the
 * other.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {
/// Undoes a scale; an axis that is scaled to nothing gives 0.
Vector3 Unscaled(Vector3 v, Vector3 scale) {
    // Works axis by axis: (6, 4, 5) with scale (2, 0, 1) gives (3, 0, 5).
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0,
            scale.z != 0 ? v.z / scale.z : 0};
}
} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Defined here because the header only declares Component, and deleting through unique_ptr needs
// the whole type.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return (parent ? parent->Path() : "") + '/' + name;
}

void SceneObject::SetLayer(int newLayer) {
    // The range is tested before the cast, as a larger int would wrap in the eight bits of the
    // field.
    if (newLayer >= 0 && newLayer < Layers::Count && newLayer != layer) {
        layer = static_cast<std::uint8_t>(newLayer);
        NotifyComponents(Change::layer);
    }
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value || dying) {
        return;
    }
    activeSelf = value;
    RefreshActive();
    // The parent hears of the switch even where an inactive ancestor keeps this subtree off and
    // RefreshActive finds nothing to change.
    if (parent) {
        parent->NotifyComponents(Change::children);
    }
}

void SceneObject::RefreshActive() {
    // All flags first, so that every hook sees the subtree in its new state. The list is shared with the
    // refreshes that those hooks set off, each working on the end that it added, so that once it has grown a
    // change allocates nothing.
    thread_local std::vector<Component*> changed;
    const std::size_t first = changed.size();
    // Cuts the list back when the function is left, also by an exception from a hook. If this call
    // added entries 0 to 2, a refresh set off by a hook starts at 3 and leaves the length at 3
    // again.
    struct Truncate {
        std::vector<Component*>& list;
        std::size_t size;
        ~Truncate() { list.resize(size); }
    } const restore{changed, first};
    CollectActiveChanges(changed);
    // Walks by index with a fixed end: a nested refresh may reallocate the list, which would
    // invalidate iterators, and its entries are its own to run.
    for (std::size_t i = first, last = changed.size(); i < last; ++i) {
        changed[i]->Synchronise();
    }
}

void SceneObject::CollectActiveChanges(std::vector<Component*>& changed) {
    const bool shouldBeActive = activeSelf && !isTemplate && (!parent || parent->active);
    // An unchanged flag ends the descent, since the flags below depend only on this one and on
    // switches that have not moved. A child that is switched off itself thus keeps its whole
    // branch out of the list.
    if (shouldBeActive == active) {
        return;
    }
    active = shouldBeActive;
    for (const auto& component : components) {
        changed.push_back(component.get());
    }
    for (const Owned& child : children) {
        child->CollectActiveChanges(changed);
    }
}

void SceneObject::NotifyComponents(Change change) {
    struct Hook {
        void (Component::*run)();
        const char* name;
    };
    // Indexed by Change, so the order must match that enum: layer, parent, children.
    static constexpr std::array<Hook, 3> hooks{{{&Component::OnLayerChanged, "OnLayerChanged"},
                                                {&Component::OnParentChanged, "OnParentChanged"},
                                                {&Component::OnChildrenChanged, "OnChildrenChanged"}}};
    const auto bit = static_cast<std::uint8_t>(1U << static_cast<unsigned>(change));
    if ((unheardChanges & bit) != 0) {
        return;
    }
    const Hook& hook = hooks[static_cast<std::size_t>(change)];
    const std::size_t count = components.size();
    bool allDefault = true;
    for (std::size_t i = 0; i < components.size();
         ++i) { // NOLINT(modernize-loop-convert): hooks may add some.
        // The reference outlasts a hook that adds components: the vector may move its pointers,
        // but not the components they own.
        Component& component = *components[i];
        if (!component.life.woken || component.life.dying) {
            allDefault = false; // It may wake with a hook of its own.
            continue;
        }
        // Kept around the call, as a hook may give notice to another object's components.
        const bool outer = std::exchange(Component::ranDefaultHook, false);
        component.RunHook(hook.run, hook.name);
        allDefault = allDefault && Component::ranDefaultHook;
        Component::ranDefaultHook = outer;
    }
    // A component added by a hook has already cleared the bits through Attach; the compared count
    // keeps this line from setting one again on its behalf.
    if (allDefault && components.size() == count) {
        unheardChanges |= bit;
    }
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || dying) {
        return;
    }
    // IsInside is true for the object itself too, so this refuses both a cycle and an object as
    // its own parent.
    if (newParent && (newParent->IsInside(*this) || !newParent->Exists())) {
        throw std::logic_error(Format("'{0}' cannot become a child of '{1}'", Path(), newParent->Path()));
    }
    if (isTemplate || (newParent && newParent->isTemplate)) {
        throw std::logic_error(
            Format("A template cannot be rearranged: instantiate it first ('{0}')", Path()));
    }
    // Applies the inverse of what RefreshWorld composes. Under an unturned parent at x = 10 with
    // scale 2, an object at x = 14 gets local x = (14 - 10) / 2 = 2, and a refresh gives 10 + 2 *
    // 2 = 14 again. It must come before Leave, while the world pose still follows from the old
    // parent.
    if (keep == Keep::worldPose) {
        const Pose frame = newParent ? newParent->World() : Pose();
        const Quaternion undoTurn = glm::conjugate(frame.rotation);
        local = {Unscaled(undoTurn * (Position() - frame.position), frame.scale), undoTurn * Rotation(),
                 Unscaled(Scale(), frame.scale)};
        // The remembered angles described the rotation under the old parent.
        eulerAsSet.reset();
    }
    SceneObject* oldParent = parent;
    Enter(Leave(), newParent);
    NotifyComponents(Change::parent);
    if (oldParent) {
        oldParent->NotifyComponents(Change::children);
    }
}

SceneObject& SceneObject::Enter(Owned object, SceneObject* newParent) {
    // SetParent has tested both conditions before it calls Leave, so a refused move leaves the
    // object where it was.
    if (newParent && (!newParent->Exists() || newParent->isTemplate)) {
        throw std::logic_error(
            Format("'{0}' is destroyed or a template, and takes no children", newParent->Path()));
    }
    SceneObject& entered = *object;
    // Set before Siblings() is called, which picks the list by the parent.
    entered.parent = newParent;
    std::vector<Owned>& siblings = entered.Siblings();
    siblings.push_back(std::move(object));
    entered.siblingHint = siblings.size() - 1;
    // Marks the whole subtree stale, which also keeps a descendantsAreStale already set on the new
    // parent true.
    entered.InvalidateWorld();
    entered.RefreshActive();
    if (newParent) {
        newParent->NotifyComponents(Change::children);
    }
    return entered;
}

SceneObject::Owned SceneObject::Leave() {
    if (!parent) {
        return Scene::Current().LeaveRoots(*this);
    }
    std::vector<Owned>& siblings = parent->children;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(Slot());
    Owned self = std::move(*place);
    // Closes the gap, so the hints of later siblings are now one too high; Slot finds them by
    // searching backwards.
    siblings.erase(place);
    parent = nullptr;
    return self;
}

std::vector<SceneObject::Owned>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::Current().roots;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> copy(children.size());
    std::ranges::transform(children, copy.begin(), &Owned::get);
    return copy;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    auto* found = const_cast<SceneObject*>(this);
    // Each step looks at direct children only, and the first of several with the same name wins.
    // "Panel/Title" takes "Panel", leaves "Title", then leaves nothing. An empty path answers the
    // object itself, and ".." from a root ends in null.
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            found = found->parent;
        } else if (step != ".") {
            const auto child = std::ranges::find(found->children, step, &SceneObject::name);
            found = child != found->children.end() ? child->get() : nullptr;
        }
    }
    return found;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!parent) {
        // Otherwise the index could count slots that departed roots left empty.
        Scene::Current().CompactRoots();
    }
    return static_cast<int>(Slot());
}

std::size_t SceneObject::Slot() const {
    const std::vector<Owned>& siblings = Siblings();
    const std::size_t count = siblings.size();
    // With hint 5 and two earlier siblings gone, the search reads 5, 4 and finds it at 3. The
    // bound covers a list that has become shorter than the hint.
    const std::size_t end = std::min(siblingHint + 1, count);
    // The hint and back from it first, then on beyond it, where only a move of its own can have taken it.
    for (std::size_t i = end; i-- > 0;) {
        if (siblings[i].get() == this) {
            siblingHint = i;
            return i;
        }
    }
    for (std::size_t i = end; i < count; ++i) {
        if (siblings[i].get() == this) {
            siblingHint = i;
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying || (isTemplate && !parent)) {
        return;
    }
    if (!parent) {
        Scene::Current().CompactRoots();
    }
    std::vector<Owned>& siblings = Siblings();
    const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(Slot());
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Shifts those in between by one and keeps their order: in A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (parent && from != to) {
        parent->NotifyComponents(Change::children);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ClassInfo& type) {
    component->sceneObject = this;
    component->classInfo = &type;
    // The newcomer may have hooks that the others lack, so what was learnt about them no longer
    // holds.
    unheardChanges = 0;
    return *components.emplace_back(std::move(component));
}

void SceneObject::Start(Component& component) {
    component.Synchronise();
}

// --- The pose

void SceneObject::RefreshWorld() const {
    if (parent) {
        // Reading the parent through World() refreshes stale ancestors first, so no object becomes
        // fresh beneath a stale one.
        const Pose& frame = parent->World();
        world = {frame.position + frame.rotation * (frame.scale * local.position),
                 frame.rotation * local.rotation, frame.scale * local.scale};
    } else {
        world = local;
    }
    worldIsStale = false;
    // Those above were refreshed first, so none above the first that knows of a fresh descendant can be
    // unaware of one.
    for (SceneObject* above = parent; above && above->descendantsAreStale; above = above->parent) {
        above->descendantsAreStale = false;
    }
    ++poseVersion;
}

void SceneObject::InvalidateWorld() {
    // A stale object has only stale descendants, so repeated moves without a reading in between
    // stop here.
    if (!worldIsStale) {
        worldIsStale = true;
        // Cleared before the call, so one setting of the flag gives one wake.
        if (std::exchange(wakesRestingOnMove, false)) {
            Scene::Current().WakeMoved(*this);
        }
        if (poseWatcher) {
            poseWatcher->PoseMayHaveChanged(poseWatchKey);
        }
        if (!descendantsAreStale) {
            for (const Owned& child : children) {
                child->InvalidateWorld();
            }
            descendantsAreStale = true;
        }
    }
}

Vector3 SceneObject::LocalEulerAngles() const {
    return eulerAsSet ? *eulerAsSet : ToEuler(local.rotation);
}

void SceneObject::SetLocalPosition(Vector3 position) {
    if (position != local.position) {
        local.position = position;
        InvalidateWorld();
    }
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation != local.rotation) {
        local.rotation = glm::normalize(rotation);
        eulerAsSet.reset();
        InvalidateWorld();
    }
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (scale != local.scale) {
        local.scale = scale;
        InvalidateWorld();
    }
}

void SceneObject::SetLocalEulerAngles(Vector3 angles) {
    SetLocalRotation(Euler(angles));
    // Must follow SetLocalRotation, which drops the remembered angles when the rotation changes.
    eulerAsSet = Vector3(Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360));
}

Vector3 SceneObject::EulerAngles() const {
    // Under a parent without a turn, world and local rotation agree, so the angles can be answered
    // as they were set.
    return parent && parent->Rotation() != Quaternion() ? ToEuler(Rotation()) : LocalEulerAngles();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's is undone from the left; the conjugate
    // is the inverse only for unit quaternions, which is why the setters normalise.
    SetLocalRotation(parent ? glm::conjugate(parent->RotationLeavingStale()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(Vector3 angles) {
    if (parent && parent->Rotation() != Quaternion()) {
        SetRotation(Euler(angles));
    } else {
        SetLocalEulerAngles(angles);
    }
}

Vector3 SceneObject::MoveTo(Vector3 position, const Quaternion* rotation) {
    if (parent) {
        SetPosition(position);
        if (rotation) {
            SetRotation(*rotation);
        }
        return Position();
    }
    bool changed = false;
    // Without a parent the local pose is the world pose, so both parts can be written directly.
    if (position != local.position) {
        local.position = position;
        changed = true;
    }
    if (rotation && *rotation != local.rotation) {
        local.rotation = glm::normalize(*rotation);
        eulerAsSet.reset();
        changed = true;
    }
    if (changed) {
        InvalidateWorld(); // Once for both.
    }
    return World().position;
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    // A point at its own position gives no direction, and the rotation stays as it is.
    if (!Approximately(point, Position())) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

void SceneObject::Rotate(Vector3 angles) {
    // Multiplied on the right, the turn is about the object's own axes; RotateAround multiplies on
    // the left, for an axis in world space.
    SetLocalRotation(local.rotation * Euler(angles));
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = AngleAxis(angle, axis);
    // Swings the offset from the point: a half turn about the vertical through the origin takes
    // (1, 0, 0) to (-1, 0, 0). The rotation then turns by the same amount.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vector3 SceneObject::LocalToWorld(Vector3 point) const {
    return Position() + Rotation() * (Scale() * point);
}

Vector3 SceneObject::WorldToLocal(Vector3 point) const {
    // Undoes LocalToWorld in reverse order: offset, turn, scale. An axis with world scale 0 cannot
    // be recovered and answers 0.
    return Unscaled(glm::conjugate(Rotation()) * (point - Position()), Scale());
}

Matrix4 SceneObject::WorldMatrix() const {
    const Pose& pose = World();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // The arguments are columns: three scaled axes with w = 0, then the position with w = 1, so
    // that directions are not moved and points are.
    return {Vector4(axes[0] * pose.scale.x, 0), Vector4(axes[1] * pose.scale.y, 0),
            Vector4(axes[2] * pose.scale.z, 0), Vector4(pose.position, 1)};
}

} // namespace Engine
