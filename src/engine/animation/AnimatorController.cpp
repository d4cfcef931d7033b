/*
 * Describes state machines as data and turns their names into numbers. FindMistake looks for names
 * that lead nowhere, while OnLoaded links transitions to state positions and packs named values
 * into masks, so that a running animator compares bits and indices instead of strings. The
 * controller holds nothing about where a machine stands; that is kept in each animator's motion.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/Engine.h"

namespace Engine {

void AnimatorController::Transition::Describe(Class<Transition>& type) {
    type.Field("to", &Transition::to).Required();
    type.Field("when", &Transition::when);
    type.Field("after", &Transition::after);
    type.Field("seconds", &Transition::seconds);
}

void AnimatorController::State::Describe(Class<State>& type) {
    type.Field("clip", &State::clip);
    type.Field("loop", &State::loop);
    type.Field("speed", &State::speed);
    type.Field("onEnter", &State::onEnter);
    type.Field("onExit", &State::onExit);
    type.Field("transitions", &State::transitions);
    type.Check(
        [](const State& state) -> std::string { return state.speed > 0 ? "" : "`speed` must be above 0"; });
}

void AnimatorController::Describe(Class<AnimatorController>& type) {
    type.Field("bools", &AnimatorController::bools);
    type.Field("triggers", &AnimatorController::triggers);
    type.Field("states", &AnimatorController::states);
    type.Field("fromAnyState", &AnimatorController::fromAnyState);
    type.Check([](const AnimatorController& controller) { return controller.FindMistake(); });
}

// Reports the last mistake found, as each later one replaces the one before. The limit is tested
// first because each parameter needs its own bit of a 64-bit word; past that ParameterBit shifts
// down to 0, its answer for an unknown name.
std::string AnimatorController::FindMistake() const {
    if (states.empty() || bools.size() + triggers.size() > MaxParameters) {
        return Format("it needs a state, and can have at most {0} parameters", MaxParameters);
    }
    std::string mistake;
    const auto checkNames = [&](const OrderedMap<std::string, bool>& values) {
        for (const auto& [name, value] : values) {
            mistake = ParameterBit(name) != 0 ? mistake : Format("there is no parameter '{0}'", name);
        }
    };
    const auto checkTransitions = [&](const std::vector<Transition>& transitions) {
        for (const Transition& transition : transitions) {
            checkNames(transition.when);
            mistake =
                states.Contains(transition.to) ? mistake : Format("there is no state '{0}'", transition.to);
        }
    };
    checkTransitions(fromAnyState);
    for (const auto& [name, state] : states) {
        checkNames(state.onEnter);
        checkNames(state.onExit);
        checkTransitions(state.transitions);
    }
    return mistake;
}

void AnimatorController::OnLoaded() {
    const auto link = [this](std::vector<Transition>& transitions) {
        for (Transition& transition : transitions) {
            // Targets are positions in the list of states, so its order must not change
            // afterwards.
            transition.target = FindState(transition.to);
            transition.condition = Resolve(transition.when);
        }
    };
    link(fromAnyState);
    for (auto& [name, state] : states) {
        state.name = name;
        state.clip = state.clip.empty() ? name : state.clip;
        state.entering = Resolve(state.onEnter);
        state.leaving = Resolve(state.onExit);
        link(state.transitions);
    }
    for (const std::string& trigger : triggers) {
        triggerBits |= ParameterBit(trigger);
    }
}

// With the bools Run and Jump, Run: true and Jump: false give mask 11 and bits 01. A parameter
// that is not named stays out of the mask, and so is neither tested nor set.
AnimatorController::Values AnimatorController::Resolve(const OrderedMap<std::string, bool>& named) const {
    Values values;
    for (const auto& [name, value] : named) {
        values.mask |= ParameterBit(name);
        values.bits |= value ? ParameterBit(name) : 0;
    }
    return values;
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found =
        std::ranges::find_if(states, [name](const auto& entry) { return entry.first == name; });
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

// Bools take the low bits and triggers follow: after two bools the first trigger is 4. The lists'
// order decides the bits, so those of one controller mean nothing to another.
std::uint64_t AnimatorController::ParameterBit(std::string_view name) const {
    std::uint64_t bit = 1;
    for (const std::vector<std::string>* names : {&bools, &triggers}) {
        for (const std::string& known : *names) {
            if (known == name) {
                return bit;
            }
            bit <<= 1U;
        }
    }
    return 0;
}

void AnimatorOverrideController::Describe(Class<AnimatorOverrideController>& type) {
    type.Field("clips", &AnimatorOverrideController::clips);
}

// Looks up once, so a replacement is not itself replaced. Without one, the result refers to the
// argument, which the caller must keep alive.
const std::string& AnimatorOverrideController::Replace(const std::string& clip) const {
    const std::string* replacement = clips.Find(clip);
    return replacement ? *replacement : clip;
}

} // namespace Engine
