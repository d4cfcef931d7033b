#include "engine/scene/Scene.h"

#include "engine/content/ClassInfo.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace {
Scene* current = nullptr;

std::uint8_t BitOf(std::size_t pass) {
    return static_cast<std::uint8_t>(1U << pass);
}

constexpr std::size_t WordBits = 64;

void MarkAwake(std::vector<std::uint64_t>& awake, std::size_t slot, bool isAwake) {
    if (slot / WordBits >= awake.size()) {
        awake.resize(slot / WordBits + 1);
    }
    const std::uint64_t bit = std::uint64_t{1} << (slot % WordBits);
    awake[slot / WordBits] = isAwake ? awake[slot / WordBits] | bit : awake[slot / WordBits] & ~bit;
}

/// The first slot from `from` on whose member does not rest, or `count`.
std::size_t NextAwake(const std::vector<std::uint64_t>& awake, std::size_t from, std::size_t count) {
    std::size_t word = from / WordBits;
    if (word >= awake.size()) {
        return count;
    }
    std::uint64_t bits = awake[word] & (~std::uint64_t{0} << (from % WordBits));
    while (bits == 0) {
        if (++word == awake.size()) {
            return count;
        }
        bits = awake[word];
    }
    return std::min(count, word * WordBits + static_cast<std::size_t>(std::countr_zero(bits)));
}

void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), visit);
    }
}
} // namespace

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return Scene::Create(std::move(name), parent);
}

void Destroy(SceneObject* object) {
    if (Exists(object)) {
        Scene::Current().doomedObjects.emplace_back(object);
    }
}

void Destroy(Component* component) {
    if (Exists(component)) {
        Scene::Current().doomedComponents.emplace_back(component);
    }
}

void DestroyNow(SceneObject* object) {
    if (Exists(object)) {
        Scene::Current().Remove({object});
    }
}

void DestroyNow(Component* component) {
    if (Exists(component)) {
        Scene::Current().Remove(*component);
    }
}

Scene& Scene::Current() {
    return current ? *current : throw std::logic_error("There is no scene: no app is running");
}

Scene::Scene() {
    current = this;
}

Scene::~Scene() {
    Unload(true);
    current = nullptr;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> copy;
    copy.reserve(roots.size() - vacantRoots);
    for (const auto& root : roots) {
        if (root) {
            copy.push_back(root.get());
        }
    }
    return copy;
}

SceneObject* Scene::Find(std::string_view path) const {
    path.remove_prefix(path.starts_with('/') ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    const auto root = std::ranges::find_if(
        roots, [&](const auto& candidate) { return candidate && candidate->Name() == first; });
    return root != roots.end() ? (*root)->Find(path.substr(std::min(path.size(), first.size() + 1)))
                               : nullptr;
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    object.SetParent(nullptr);
    object.keptAcrossLoads = true;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    return SceneObject::Enter(SceneObject::Owned(new SceneObject(std::move(name))), parent);
}

void Scene::Unload(bool evenKept) {
    // What the destroy hooks make belongs to the old scene too, and goes in a further round.
    const auto stays = [&](const auto& root) { return root->keptAcrossLoads && !evenKept; };
    const auto staysOrLeft = [&](const auto& root) { return !root || stays(root); };
    do {
        std::vector<SceneObject*> leaving = Roots();
        std::erase_if(leaving, stays);
        Remove(leaving);
        Sweep();
    } while (!std::ranges::all_of(roots, staysOrLeft));
}

void Scene::Start(std::vector<std::unique_ptr<SceneObject>> newRoots) {
    std::vector<Component*> activated;
    for (auto& root : newRoots) {
        root->CollectActiveChanges(activated);
        roots.push_back(std::move(root));
    }
    for (Component* component : activated) {
        component->Synchronise();
    }
}

SceneObject::Owned Scene::LeaveRoots(SceneObject& root) {
    SceneObject::Owned self = std::move(roots[root.Slot()]);
    if (++vacantRoots * 2 > roots.size()) {
        CompactRoots();
    }
    return self;
}

void Scene::CompactRoots() {
    if (vacantRoots == 0) {
        return;
    }
    std::erase(roots, nullptr);
    for (std::size_t slot = 0; slot < roots.size(); ++slot) {
        roots[slot]->siblingHint = slot;
    }
    vacantRoots = 0;
}

// --- The passes

void Scene::RunFirstFrames() {
    const std::size_t count = joining.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = joining[i];
        if (!component || !component->life.running || component->life.joined) {
            continue;
        }
        component->life.joined = true;
        for (std::size_t pass = 0; pass < PassCount; ++pass) {
            if (((component->life.passLists | component->classInfo->passesWithoutHook) & BitOf(pass)) == 0) {
                component->life.passLists |= BitOf(pass);
                component->passPlaces[pass] = nextPlaces[pass];
                passes[pass].push_back({component, nextPlaces[pass]++});
                MarkAwake(awake[pass], passes[pass].size() - 1, true);
            }
        }
        if (!std::exchange(component->life.started, true)) {
            component->RunHook(&Component::OnFirstFrame, "OnFirstFrame");
        }
    }
    joining.erase(joining.begin(), joining.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scene::Run(Pass pass) {
    constexpr std::array Hooks{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    constexpr std::array HookNames{"OnFixedStep", "OnFrame", "OnLateFrame"};
    const auto index = static_cast<std::size_t>(pass);
    const std::uint8_t bit = BitOf(index);

    // Only RunFirstFrames adds to the list, so its slots stay as they are while it is walked.
    std::vector<Member>& members = passes[index];
    std::vector<std::uint64_t>& awakeSlots = awake[index];
    const std::size_t count = members.size();
    const auto next = [&](std::size_t from) { return NextAwake(awakeSlots, from, count); };
    // Those that leave the pass are cleared in place and dropped from the list after it.
    bool left = false;
    // A pass over thousands of components waits mostly for memory, so each that runs is read ahead of its
    // hook, in two stages: first its engine part, then, a few members later, what it names there. Those that
    // rest are not read at all.
    constexpr std::size_t ReadAhead = 4;
    std::size_t parts = 0;     ///< The first member whose engine part is not read yet.
    std::size_t partsRead = 0; ///< Of the members before it, those that run and the pass has yet to reach.
    std::size_t named = 0;     ///< The same for what the members name.
    std::size_t namedRead = 0;
    for (std::size_t at = next(0); at < count; at = next(at + 1)) {
        Member& member = members[at];
        partsRead -= at < parts && partsRead > 0 ? 1 : 0;
        namedRead -= at < named && namedRead > 0 ? 1 : 0;
        for (parts = next(std::max(parts, at + 1)); parts < count && partsRead < 2 * ReadAhead;
             parts = next(parts + 1)) {
            const auto* address = static_cast<const char*>(members[parts].component.Address());
            __builtin_prefetch(address);
            __builtin_prefetch(address + 64); // Where its life flags lie.
            __builtin_prefetch(&Identity::generations[members[parts].component.GetIdentity().slot]);
            ++partsRead;
        }
        for (named = next(std::max(named, at + 1)); named < count && namedRead < ReadAhead;
             named = next(named + 1)) {
            if (const Component* component = members[named].component.Get()) {
                for (const void* data : component->readAhead) {
                    if (!data) {
                        break;
                    }
                    __builtin_prefetch(data);
                    __builtin_prefetch(static_cast<const char*>(data) + 64);
                }
            }
            ++namedRead;
        }
        Component* component = member.component;
        if (component && component->life.joined && (component->life.passLists & bit) != 0) {
            if ((component->life.resting & bit) == 0) {
                component->RunHook(Hooks[index], HookNames[index]);
            }
            // In its hook, or since the pass last came to it.
            member.resting = (component->life.resting & bit) != 0 ? 1 : 0;
            MarkAwake(awakeSlots, at, member.resting == 0);
            continue;
        }
        if (component) {
            component->life.passLists &= static_cast<std::uint8_t>(~bit);
        }
        member.component = {};
        MarkAwake(awakeSlots, at, false);
        left = true;
    }
    if (left) {
        std::erase_if(members, [](const Member& member) { return !member.component.WasSet(); });
        awakeSlots.assign((members.size() + WordBits - 1) / WordBits, 0);
        for (std::size_t slot = 0; slot < members.size(); ++slot) {
            if (members[slot].resting == 0) {
                MarkAwake(awakeSlots, slot, true);
            }
        }
    }
}

void Scene::LeavePass(Component& component, Pass pass) {
    const std::uint8_t bit = BitOf(static_cast<std::size_t>(pass));
    component.life.passLists &= static_cast<std::uint8_t>(~bit);
    component.classInfo->passesWithoutHook |= bit;
}

void Scene::Rest(Component& component, Pass pass, bool untilMoved) {
    const std::uint8_t bit = BitOf(static_cast<std::size_t>(pass));
    if (!component.life.joined || (component.life.passLists & bit) == 0) {
        return;
    }
    component.life.resting |= bit;
    if (untilMoved) {
        component.life.restingUntilMoved |= bit;
        // Only a change of a pose that is up to date tells the object's descendants and watchers.
        SceneObject& object = *component.sceneObject;
        object.World();
        // Only those that rested since the object last moved can be resting until it moves again.
        const auto& siblings = object.components;
        const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
        const auto slot = static_cast<std::size_t>(place - siblings.begin()) + 1;
        const bool alone = !object.wakesRestingOnMove || object.restingOnMoveSlot == slot;
        object.restingOnMoveSlot = alone && slot <= UINT8_MAX ? static_cast<std::uint8_t>(slot) : 0;
        object.wakesRestingOnMove = true;
    }
}

void Scene::Wake(Component& component, Pass pass) {
    const auto index = static_cast<std::size_t>(pass);
    const std::uint8_t bit = BitOf(index);
    if ((component.life.resting & bit) == 0) {
        return;
    }
    component.life.resting &= static_cast<std::uint8_t>(~bit);
    component.life.restingUntilMoved &= static_cast<std::uint8_t>(~bit);
    // The list is in the order of the places, also while a pass walks it, as those that leave it are only
    // dropped after the pass. One woken behind a running pass runs in the next.
    std::vector<Member>& members = passes[index];
    const std::uint64_t place = component.passPlaces[index];
    const auto found = std::ranges::lower_bound(
        members, place, {}, [](const Member& member) { return std::uint64_t{member.place}; });
    if (found != members.end() && found->place == place && found->component.WasSet()) {
        found->resting = 0;
        MarkAwake(awake[index], static_cast<std::size_t>(found - members.begin()), true);
    }
}

void Scene::WakeEverywhere(Component& component) {
    for (std::size_t pass = 0; pass < PassCount; ++pass) {
        Wake(component, static_cast<Pass>(pass));
    }
}

void Scene::WakeMoved(const SceneObject& object) {
    const auto wake = [this](Component& component) {
        for (std::size_t pass = 0; pass < PassCount; ++pass) {
            if ((component.life.restingUntilMoved & BitOf(pass)) != 0) {
                Wake(component, static_cast<Pass>(pass));
            }
        }
    };
    // A unit's object holds a dozen components, each far from the others, of which only its movement rests
    // until it moves: reading them all to find it was most of a crowd's move.
    if (const std::size_t slot = object.restingOnMoveSlot; slot != 0 && slot <= object.components.size()) {
        wake(*object.components[slot - 1]);
        return;
    }
    for (const auto& component : object.components) {
        wake(*component);
    }
}

void Scene::Broadcast(const char* hookName, const std::function<void(Component&)>& hook) const {
    for (Component* component : FindComponents<Component>()) {
        if (component->life.woken && !component->life.dying) {
            Faults::Guard([&] { hook(*component); }, [&] { return component->Whereabouts(hookName); });
        }
    }
}

void Scene::NotifyFocus(bool focused) const {
    Broadcast("OnAppFocus", [focused](Component& component) { component.OnAppFocus(focused); });
}

void Scene::NotifyPause(bool paused) const {
    Broadcast("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
}

void Scene::NotifyQuit() const {
    Broadcast("OnAppQuit", &Component::OnAppQuit);
}

// --- Destruction

void Scene::Remove(const std::vector<SceneObject*>& subtrees) {
    std::vector<SceneObject*> tops;
    std::ranges::copy_if(subtrees, std::back_inserter(tops),
                         [](const SceneObject* top) { return !top->dying; });
    if (std::ranges::any_of(tops, &SceneObject::IsTemplate)) {
        throw std::logic_error("A template cannot be destroyed: destroy its copies");
    }

    // The hooks may add objects and components to what is going; those are destroyed in a further round.
    std::vector<Component*> dying;
    do {
        dying.clear();
        for (SceneObject* top : tops) {
            Walk(*top, [&](SceneObject& object) {
                object.dying = true;
                for (const auto& component : object.components) {
                    if (!std::exchange(component->life.dying, true)) {
                        dying.push_back(component.get());
                    }
                }
            });
        }
        RunDestroyHooks(dying);
    } while (!dying.empty());

    for (SceneObject* top : tops) {
        if (!top->Exists()) { // A hook destroyed one of its ancestors, which took it along.
            continue;
        }
        Walk(*top, [](SceneObject& object) {
            object.active = false;
            object.Expire();
            for (const auto& component : object.components) {
                component->Expire();
            }
        });
        SceneObject* parent = top->parent;
        graveyard.push_back(top->Leave());
        if (parent) {
            parent->NotifyComponents(SceneObject::Change::children);
        }
    }
}

void Scene::Remove(Component& component) {
    if (std::exchange(component.life.dying, true)) {
        return;
    }
    RunDestroyHooks({&component});
    component.Expire();
    auto& siblings = component.Object().components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
    component.sceneObject->restingOnMoveSlot = 0; // Those after it have moved up.
}

void Scene::RunDestroyHooks(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->StopAllRoutines();
        component->Synchronise();
    }
    for (Component* component : components) {
        if (component->life.woken) {
            component->RunHook(&Component::OnDestroy, "OnDestroy");
        }
    }
}

void Scene::Sweep() {
    const auto destroyAll = [](auto& doomed) {
        for (const auto& target : std::exchange(doomed, {})) {
            Faults::Guard([&] { DestroyNow(target.Get()); }, [] { return "Destroy"; });
        }
    };
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        destroyAll(doomedComponents);
        destroyAll(doomedObjects);
    }
    graveyard.clear();
}

} // namespace Engine
