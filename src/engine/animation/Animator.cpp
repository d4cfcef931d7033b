#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelNode.h"

namespace Engine {

namespace {

constexpr float NominalLength = 1;

/// Clip events are called after all animators have stepped, since an action may destroy any of them.
struct DueEvent {
    Ref<Animator> owner;
    CallbackList<>* calls;
};
AppStatic<std::vector<DueEvent>> dueEvents;
AppStatic<std::vector<NodePose>> fadingIn;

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
    if (current.state < 0) {
        current = Enter(0);
    }
}

std::uint64_t Animator::BitOf(std::string_view name) const {
    return controller ? controller->ParameterBit(name) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    const std::uint64_t bit = BitOf(name);
    Assign({bit, value ? bit : 0});
}

void Animator::Assign(AnimatorController::Values values) {
    parameters = (parameters & ~values.mask) | values.bits;
}

const std::string& Animator::StateName() const {
    return controller ? controller->GetState(std::max(current.state, 0)).name : clip;
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
    const Model* model = GetModel();
    const int index = controller ? controller->FindState(state) : (model && model->FindClip(state) ? 0 : -1);
    if (index < 0) {
        Log::Warning(Format("The animator of {0} has no state '{1}'", Object().Path(), state));
        return;
    }
    clip = state;
    Leave(next.value_or(current));
    next.reset();
    current = Enter(index);
    current.time = normalizedTime;
}

void Animator::SetOverrideController(AnimatorOverrideController* value) {
    overrides = value;
    if (current.state >= 0) {
        Bind(current);
    }
    if (next) {
        Bind(*next);
    }
}

const Model* Animator::GetModel() const {
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetModel() : nullptr;
}

Animator::Playback Animator::Enter(int state) {
    Playback playback{.state = state};
    Bind(playback);
    if (controller) {
        Assign(controller->GetState(state).entering);
    }
    return playback;
}

void Animator::Leave(const Playback& playback) {
    if (controller && playback.state >= 0) {
        Assign(controller->GetState(playback.state).leaving);
    }
}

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
    // An army's animators lie apart in memory, and nearly all of a step is waiting for one: each is asked
    // for a few places before it is stepped.
    constexpr std::size_t ReadAhead = 4;
    const std::vector<Animator*>& animators = Roster();
    for (std::size_t i = 0; i < animators.size(); ++i) {
        if (i + ReadAhead < animators.size()) {
            const Animator* ahead = animators[i + ReadAhead];
            __builtin_prefetch(&ahead->speed);
            __builtin_prefetch(&ahead->next);
        }
        Animator* animator = animators[i];
        animator->Step(Time::Delta() * std::max(animator->speed, 0.0F));
    }
    for (const auto& [owner, calls] : *dueEvents) {
        if (owner) {
            Faults::Guard([calls = calls] { calls->Invoke(); }, [] { return "a clip's event"; });
        }
    }
    dueEvents->clear();
}

void Animator::Step(float seconds) {
    if (next) {
        current.time += seconds / current.length;
        Advance(*next, seconds);
        fadeElapsed += seconds;
    } else {
        Advance(current, seconds);
    }
    if (controller) {
        if (const AnimatorController::Transition* transition = FindOpenTransition()) {
            Take(*transition);
        }
    }
    if (next && fadeElapsed >= fadeSeconds) {
        current = *std::exchange(next, std::nullopt);
    }
}

void Animator::Advance(Playback& playback, float seconds) {
    const double from = playback.time;
    playback.time += seconds / playback.length;
    for (ClipEvent& event : events) {
        const bool passed = playback.loop ? std::ceil(playback.time - event.at) > std::ceil(from - event.at)
                                          : from <= event.at && event.at < playback.time;
        if (passed && playback.clip && playback.clip->name == event.clip) {
            dueEvents->push_back({this, &event.calls});
        }
    }
}

const AnimatorController::Transition* Animator::FindOpenTransition() const {
    const Playback& latest = next ? *next : current;
    const auto firstOpen = [&](const std::vector<AnimatorController::Transition>& transitions) {
        const auto found = std::ranges::find_if(transitions, [&](const AnimatorController::Transition& way) {
            return (parameters & way.condition.mask) == way.condition.bits &&
                   latest.time >= way.after.value_or(0);
        });
        return found != transitions.end() ? &*found : nullptr;
    };
    const AnimatorController::Transition* urgent = firstOpen(controller->FromAnyState());
    if (urgent && urgent->target != latest.state) {
        return urgent;
    }
    return next ? nullptr : firstOpen(controller->GetState(current.state).transitions);
}

void Animator::Take(const AnimatorController::Transition& transition) {
    parameters &= ~(transition.condition.mask & controller->TriggerBits());
    current = next.value_or(current);
    Leave(current);
    next = Enter(transition.target);
    fadeSeconds = transition.seconds;
    fadeElapsed = 0;
}

void Animator::Playback::Sample(std::span<NodePose> poses) const {
    if (clip) {
        clip->Sample(static_cast<float>(loop ? time - std::floor(time) : time) * clip->length, poses);
    }
}

void Animator::Pose(std::span<NodePose> poses) const {
    if (!next) {
        current.Sample(poses);
        return;
    }
    std::vector<NodePose>& coming = *fadingIn;
    coming.assign(poses.begin(), poses.end());
    current.Sample(poses);
    next->Sample(coming);
    for (std::size_t node = 0; node < poses.size(); ++node) {
        poses[node] = NodePose::Mix(poses[node], coming[node], fadeElapsed / fadeSeconds);
    }
}

void RegisterAnimationClasses(ClassRegistry& classes) {
    classes.Add<Animator, AnimatorController, AnimatorOverrideController>();
}

void InstallAnimation(App& app) {
    app.On(Phase::animation, Animator::StepAll);
    app.On(Phase::animation, ModelNode::MoveFollowers);
}

} // namespace Engine
