#pragma once

#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/match/utilities/Range.h"

namespace Warloom {

/// A countdown in seconds that its owner advances, at the speed of the match.
class TimeModifiedTimer {
public:
    TimeModifiedTimer() = default;
    explicit TimeModifiedTimer(float defaultValue, bool assignCurrValue = true)
        : defaultValue(defaultValue), currValue(assignCurrValue ? defaultValue : 0) {}
    explicit TimeModifiedTimer(const FloatRange& range, bool assignCurrValue = true)
        : TimeModifiedTimer(range.RandomValue(), assignCurrValue) {}

    [[nodiscard]] float DefaultValue() const { return defaultValue; }
    void SetDefaultValue(float value) { defaultValue = value; }
    [[nodiscard]] float CurrValue() const { return currValue; }

    /// Takes this frame off and answers whether it has expired, which at exactly 0 it has not.
    bool ModifiedDecrease() {
        currValue -= ITimeModifier::ApplyModifier(Engine::Time::Delta());
        return currValue < 0;
    }

    void Reload() { currValue = defaultValue; }
    void Reload(float value) { currValue = value; }
    void Reload(const FloatRange& range) { currValue = range.RandomValue(); }

private:
    float defaultValue = 0;
    float currValue = 0;
};

} // namespace Warloom
