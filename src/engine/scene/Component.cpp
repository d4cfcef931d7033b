/*
 * Moves a component through waking, enabling and disabling, and runs its hooks under a guard that
 * can tell where a fault arose. Synchronise compares the state the component should be in with the
 * one it has, and calls hooks only for the difference. The default hooks leave a mark or leave
 * their pass, so a class pays only for those it overrides.
 */
#include "engine/scene/Component.h"

#include "engine/content/Class.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Component::Describe(Class<Component>& type) {
    type.Action("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::ClassName() const {
    return TypeName(typeid(*this));
}

// Before the component has woken this only stores the flag, which Synchronise reads when it wakes
// it.
void Component::SetEnabled(bool value) {
    if (life.enabled != value) {
        life.enabled = value;
        if (life.woken) {
            Synchronise();
        }
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(*this);
}

void Component::RestInPass(FramePass pass, bool untilMoved) {
    Scene::Current().Rest(*this, pass, untilMoved);
}

void Component::WakeInPass(FramePass pass) {
    Scene::Current().Wake(*this, pass);
}

// Getting here means that the class has no override, or that its override calls this one; either
// way the component leaves the pass.
void Component::OnFixedStep() {
    Scene::LeavePass(*this, Scene::Pass::fixedStep);
}
void Component::OnFrame() {
    Scene::LeavePass(*this, Scene::Pass::frame);
}
void Component::OnLateFrame() {
    Scene::LeavePass(*this, Scene::Pass::lateFrame);
}
void Component::OnLayerChanged() {
    ranDefaultHook = true;
}
void Component::OnParentChanged() {
    ranDefaultHook = true;
}
void Component::OnChildrenChanged() {
    ranDefaultHook = true;
}

void Component::Synchronise() {
    if (sceneObject->IsActive() && !life.woken && !life.dying) {
        // Set before the hook runs, so that a SetEnabled inside OnWake can synchronise at once
        // without waking the component twice.
        life.woken = true;
        RunHook(&Component::OnWake, "OnWake");
    }
    // An inactive object stops the routines; disabling just the component lets them go on.
    if (!sceneObject->IsActive()) {
        StopAllRoutines();
    }
    const bool shouldRun = sceneObject->IsActive() && life.enabled && !life.dying;
    if (shouldRun == life.running) {
        return;
    }
    // Changed before the hooks, so that a hook that switches the component again compares with the
    // new state.
    life.running = shouldRun;
    if (shouldRun) {
        Scene::Current().joining.emplace_back(this);
        RunHook(&Component::OnEnable, "OnEnable");
    } else {
        life.joined = false;
        if (life.resting != 0) { // So that the pass finds it disabled, and drops it as it drops any other.
            Scene::Current().WakeEverywhere(*this);
        }
        RunHook(&Component::OnDisable, "OnDisable");
    }
}

void Component::RunHook(void (Component::*hook)(), const char* hookName) {
    // The description is handed over as a function, not as a finished text, so that a hook that
    // succeeds need not build it here.
    Faults::Guard([&] { (this->*hook)(); }, [&] { return Whereabouts(hookName); });
}

std::string Component::Whereabouts(std::string_view activity) const {
    return Format("{0} of {1} on '{2}'", activity, ClassName(), sceneObject->Path());
}

} // namespace Engine
