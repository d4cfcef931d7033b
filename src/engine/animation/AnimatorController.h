#pragma once

#include "engine/content/Asset.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// A state machine over the clips of whichever model it is put on (docs/drawing.md).
class AnimatorController final : public DataAsset {
public:
    static constexpr std::size_t MaxParameters = 64;

    /// Values for some of the parameters, each of which is one bit.
    struct Values {
        std::uint64_t mask = 0;
        std::uint64_t bits = 0;
    };

    struct Transition {
        static void Describe(Class<Transition>& type);

        std::string to;
        OrderedMap<std::string, bool> when; ///< All must hold. The triggers among them are used up.
        std::optional<float> after;         ///< The normalised time that the state must have reached.
        float seconds = 0.1F;               ///< Of the cross-fade.

        int target = 0;
        Values condition;
    };

    struct State {
        static void Describe(Class<State>& type);

        std::string clip; ///< Empty for the one that has the state's name.
        bool loop = true;
        float speed = 1;
        OrderedMap<std::string, bool> onEnter;
        OrderedMap<std::string, bool> onExit;
        std::vector<Transition> transitions;

        std::string name;
        Values entering;
        Values leaving;
    };

    static void Describe(Class<AnimatorController>& type);

    /// In the order of the file; the first is where an animator starts.
    [[nodiscard]] const State& GetState(int index) const { return states.begin()[index].second; }
    /// -1 when there is none.
    [[nodiscard]] int FindState(std::string_view name) const;
    /// Tried before a state's own. Only the first that is open counts, and it never restarts its target.
    [[nodiscard]] const std::vector<Transition>& FromAnyState() const { return fromAnyState; }

    [[nodiscard]] const std::vector<std::string>& BoolNames() const { return bools; }
    /// 0 for an unknown name.
    [[nodiscard]] std::uint64_t ParameterBit(std::string_view name) const;
    [[nodiscard]] std::uint64_t TriggerBits() const { return triggerBits; }

private:
    void OnLoaded() override;

    [[nodiscard]] std::string FindMistake() const;
    [[nodiscard]] Values Resolve(const OrderedMap<std::string, bool>& named) const;

    std::vector<std::string> bools;
    std::vector<std::string> triggers;
    OrderedMap<std::string, State> states;
    std::vector<Transition> fromAnyState;
    std::uint64_t triggerBits = 0;
};

/// Other clips for some of those that a controller names: `clips: {Work: Attack}`.
class AnimatorOverrideController final : public DataAsset {
public:
    static void Describe(Class<AnimatorOverrideController>& type);

    [[nodiscard]] const std::string& Replace(const std::string& clip) const;

private:
    OrderedMap<std::string, std::string> clips;
};

} // namespace Engine
