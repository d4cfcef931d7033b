/*
 * Advances the state machines of the running animators and works out node poses on request.
 * StepAll moves the motions on worker threads, where a step changes its own motion alone and logs
 * the rest; the calling thread then sorts the logs, wakes watchers and last of all calls the clip
 * events. Live() gives the motion in use: in the shared roster while the animator is enabled, in
 * the animator itself otherwise. Entering a state binds its clip, loop and length into a Playback,
 * which is all that posing reads.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/core/Workers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelNode.h"

namespace Engine {

namespace {

constexpr float NominalLength = 1;

/// Animators that a thread steps at a time.
constexpr std::size_t MotionsPerTask = 256;

/// Clip events are called after all animators have stepped, since an action may destroy any of them.
struct DueEvent {
    Ref<Animator> owner;
    CallbackList<>* calls;
};
AppStatic<std::vector<DueEvent>> dueEvents;
AppStatic<std::vector<NodePose>> fadingIn;
/// What the steps leave to the calling thread, each thread's in the order it met them.
AppStatic<std::vector<std::vector<Animator::Deferred>>> deferredByWorker;
AppStatic<std::vector<Animator::Deferred>> deferred;

} // namespace

void Animator::ClipEvent::Describe(Class<ClipEvent>& type) {
    type.Field("clip", &ClipEvent::clip).Required();
    type.Field("at", &ClipEvent::at);
    type.Field("calls", &ClipEvent::calls);
}

void Animator::Describe(Class<Animator>& type) {
    type.Base<Component>();
    type.Field("controller", &Animator::controller);
    type.Field("clip", &Animator::clip);
    type.Field("loop", &Animator::loop);
    type.Field("overrides", &Animator::overrides);
    type.Field("speed", &Animator::speed);
    type.Field("events", &Animator::events);
    type.Action("Play", &Animator::Play);
    type.Action("SetTrigger", &Animator::SetTrigger);
}

void Animator::OnWake() {
    renderer = GetComponent<MeshRenderer>();
    Motion& motion = Live();
    motion.owner = this;
    motion.controller = controller;
    motion.speed = speed;
    motion.hasEvents = !events.empty();
    // A state that PlayFrom entered before waking is kept; otherwise the animator starts at 0, the
    // controller's first.
    if (motion.current.state < 0) {
        motion.current = Enter(motion, 0);
    }
}

void Animator::OnEnable() {
    Enrol(motions, own);
    // The flag turns only after the motion has moved, since Live() picks the storage by it. A
    // reference from Live() must not be kept across enabling or disabling.
    moving = true;
}

void Animator::OnDisable() {
    own = Withdraw(motions);
    moving = false;
}

std::uint64_t Animator::BitOf(std::string_view name) const {
    return controller ? controller->ParameterBit(name) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    const std::uint64_t bit = BitOf(name);
    Assign(Live(), {bit, value ? bit : 0});
}

// The bits must lie within the mask, or parameters outside it would be set too. Parameters 0110
// with mask 0011 and bits 0001 become 0101.
void Animator::Assign(Motion& motion, AnimatorController::Values values) {
    motion.parameters = (motion.parameters & ~values.mask) | values.bits;
}

const std::string& Animator::StateName() const {
    return controller ? controller->GetState(std::max(Live().current.state, 0)).name : clip;
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
    const Model* model = GetModel();
    const int index = controller ? controller->FindState(state) : (model && model->FindClip(state) ? 0 : -1);
    if (index < 0) {
        Log::Warning(Format("The animator of {0} has no state '{1}'", Object().Path(), state));
        return;
    }
    // Set before Enter, because without a controller Bind looks the clip up by this name.
    clip = state;
    Motion& motion = Live();
    Leave(motion, motion.next.value_or(motion.current));
    motion.next.reset();
    motion.current = Enter(motion, index);
    motion.current.time = normalizedTime;
    WakeStateWatchers();
}

void Animator::WakeOnStateChange(Component& watcher, FramePass pass) {
    stateWatchers.push_back({&watcher, pass});
    Live().watched = true;
}

void Animator::WakeStateWatchers() {
    for (const StateWatcher& watcher : stateWatchers) {
        if (watcher.component) {
            watcher.component->WakeInPass(watcher.pass);
        }
    }
}

void Animator::SetOverrideController(AnimatorOverrideController* value) {
    overrides = value;
    Motion& motion = Live();
    // Before a state is entered there is none to bind; Enter does it later with these overrides.
    // Progress survives because time counts playings: halfway through a 2 second clip goes on
    // halfway through a 4 second one.
    if (motion.current.state >= 0) {
        Bind(motion.current);
    }
    if (motion.next) {
        Bind(*motion.next);
    }
}

const Model* Animator::GetModel() const {
    const MeshRenderer* shown = renderer.Get();
    if (!shown) {
        shown = GetComponent<MeshRenderer>();
    }
    return shown ? shown->GetModel() : nullptr;
}

Animator::Playback Animator::Enter(Motion& motion, int state) {
    Playback playback{.state = state};
    Bind(playback);
    if (controller) {
        Assign(motion, controller->GetState(state).entering);
    }
    return playback;
}

void Animator::Leave(Motion& motion, const Playback& playback) {
    if (motion.controller && playback.state >= 0) {
        Assign(motion, motion.controller->GetState(playback.state).leaving);
    }
}

// The override is applied to the name once, before the model is searched. Without a clip, or with
// one of no length, time still runs over the nominal second, so transitions that wait can open and
// nothing divides by zero. A 3 second clip at a state speed of 2 gives a length of 1.5.
void Animator::Bind(Playback& playback) const {
    const AnimatorController::State* state = controller ? &controller->GetState(playback.state) : nullptr;
    const std::string& name = state ? state->clip : clip;
    const Model* model = GetModel();
    playback.clip = model ? model->FindClip(overrides ? overrides->Replace(name) : name) : nullptr;
    playback.loop = state ? state->loop : loop;
    const float clipLength =
        playback.clip && playback.clip->length > 0 ? playback.clip->length : NominalLength;
    playback.length = clipLength / (state ? state->speed : 1);
}

void Animator::StepAll() {
    // Each step changes its own motion alone, so the steps run at once; waking the watchers and calling the
    // events, which reach into the scene, follow on this thread in the order of the roster, as if the
    // animators had stepped one by one.
    std::vector<std::vector<Deferred>>& byWorker = *deferredByWorker;
    byWorker.resize(static_cast<std::size_t>(Workers::Count()));
    for (std::vector<Deferred>& log : byWorker) {
        log.clear(); // What a step that threw left, against a roster that has changed since.
    }
    const float delta = Time::Delta();
    Workers::ForRanges(motions.size(), MotionsPerTask, [&](std::size_t begin, std::size_t end, int worker) {
        std::vector<Deferred>& log = byWorker[static_cast<std::size_t>(worker)];
        for (std::size_t i = begin; i < end; ++i) {
            // A negative speed holds the animator still rather than playing it backwards.
            Step(motions[i], delta * std::max(motions[i].speed, 0.0F), {log, static_cast<std::uint32_t>(i)});
        }
    });
    std::vector<Deferred>& all = *deferred;
    all.clear();
    for (std::vector<Deferred>& log : byWorker) {
        all.insert(all.end(), log.begin(), log.end());
        log.clear();
    }
    // Any thread may have taken any range, so the roster's order is restored here. A motion is
    // stepped by one thread, which makes the order numbers of its entries comparable.
    std::ranges::sort(all, [](const Deferred& a, const Deferred& b) {
        return a.motion != b.motion ? a.motion < b.motion : a.order < b.order;
    });
    for (const Deferred& next : all) {
        Animator& owner = *motions[next.motion].owner;
        if (next.calls) {
            dueEvents->push_back({&owner, next.calls});
        } else {
            owner.WakeStateWatchers();
        }
    }
    for (const auto& [owner, calls] : *dueEvents) {
        // The calls lie in the owner's own list, so they may be reached only while it lives.
        if (owner) {
            Faults::Guard([calls = calls] { calls->Invoke(); }, [] { return "a clip's event"; });
        }
    }
    dueEvents->clear();
}

void Animator::StepLog::Add(CallbackList<>* calls) {
    log.push_back({.motion = motion, .order = static_cast<std::uint32_t>(log.size()), .calls = calls});
}

// Transitions are tested after the advance, so a wait that this step fulfils opens at once; a step
// takes at most one. The seconds are already scaled by the animator's speed, and so the fade is
// too.
void Animator::Step(Motion& motion, float seconds, StepLog log) {
    if (motion.next) {
        // The state being left moves on without Advance, and so calls no more clip events.
        motion.current.time += seconds / motion.current.length;
        Advance(motion, *motion.next, seconds, log);
        motion.fadeElapsed += seconds;
    } else {
        Advance(motion, motion.current, seconds, log);
    }
    if (motion.controller) {
        if (const AnimatorController::Transition* transition = FindOpenTransition(motion)) {
            motion.owner->Take(motion, *transition);
            if (motion.watched) {
                log.Add(nullptr);
            }
        }
    }
    // A fade of zero seconds ends in the very step that began it, so Pose finds only fades with a
    // positive length to divide by.
    if (motion.next && motion.fadeElapsed >= motion.fadeSeconds) {
        motion.current = *std::exchange(motion.next, std::nullopt);
        if (motion.watched) {
            log.Add(nullptr);
        }
    }
}

void Animator::Advance(Motion& motion, Playback& playback, float seconds, StepLog log) {
    const double from = playback.time;
    playback.time += seconds / playback.length;
    if (!motion.hasEvents) {
        return;
    }
    for (ClipEvent& event : motion.owner->events) {
        // A point counts in the step that starts at or before it and ends past it, so two steps
        // that meet on it call it once. For a point at 0.5, going from 0.25 to 0.75 compares 1 > 0
        // and calls; from 0.75 to 1.25 it is 1 > 1 and does not. A step over several loops calls
        // once.
        const bool passed = playback.loop ? std::ceil(playback.time - event.at) > std::ceil(from - event.at)
                                          : from <= event.at && event.at < playback.time;
        if (passed && playback.clip && playback.clip->name == event.clip) {
            log.Add(&event.calls);
        }
    }
}

const AnimatorController::Transition* Animator::FindOpenTransition(const Motion& motion) {
    // A way from any state may break into a fade; a state's own may not. If the first open one
    // leads to the state already entered, the later ones from any state are not tried.
    const Playback& latest = motion.next ? *motion.next : motion.current;
    const auto firstOpen = [&](const std::vector<AnimatorController::Transition>& transitions) {
        const auto found = std::ranges::find_if(transitions, [&](const AnimatorController::Transition& way) {
            return (motion.parameters & way.condition.mask) == way.condition.bits &&
                   latest.time >= way.after.value_or(0);
        });
        return found != transitions.end() ? &*found : nullptr;
    };
    const AnimatorController::Transition* urgent = firstOpen(motion.controller->FromAnyState());
    if (urgent && urgent->target != latest.state) {
        return urgent;
    }
    return motion.next ? nullptr : firstOpen(motion.controller->GetState(motion.current.state).transitions);
}

void Animator::Take(Motion& motion, const AnimatorController::Transition& transition) {
    // Triggers are used up first, then the left state's values are set, then the entered one's. So
    // either may raise a trigger again, and onEnter wins over onExit.
    motion.parameters &= ~(transition.condition.mask & motion.controller->TriggerBits());
    // A fade that is broken into drops its older state at once; the new fade starts from the state
    // it was leading to.
    motion.current = motion.next.value_or(motion.current);
    Leave(motion, motion.current);
    motion.next = Enter(motion, transition.target);
    motion.fadeSeconds = transition.seconds;
    motion.fadeElapsed = 0;
}

void Animator::Playback::Sample(std::span<NodePose> poses) const {
    if (clip) {
        // A loop is cut to its fraction while still a double, so it stays precise however long it
        // has run: 3.25 playings of a 2 second clip sample it at 0.5 seconds.
        clip->Sample(static_cast<float>(loop ? time - std::floor(time) : time) * clip->length, poses);
    }
}

void Animator::Pose(std::span<NodePose> poses) const {
    const Motion& motion = Live();
    if (!motion.next) {
        motion.current.Sample(poses);
        return;
    }
    // Copied while still at rest, before the current state writes over it, so a property that just
    // one of the states moves is mixed with its rest value.
    std::vector<NodePose>& coming = *fadingIn;
    coming.assign(poses.begin(), poses.end());
    motion.current.Sample(poses);
    motion.next->Sample(coming);
    for (std::size_t node = 0; node < poses.size(); ++node) {
        poses[node] = NodePose::Mix(poses[node], coming[node], motion.fadeElapsed / motion.fadeSeconds);
    }
}

void RegisterAnimationClasses(ClassRegistry& classes) {
    classes.Add<Animator, AnimatorController, AnimatorOverrideController>();
}

void InstallAnimation(App& app) {
    // Work of one phase runs in the order it was added, so the followers move after the steps and
    // the clip events.
    app.On(Phase::animation, Animator::StepAll);
    app.On(Phase::animation, ModelNode::MoveFollowers);
}

} // namespace Engine
