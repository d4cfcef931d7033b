#pragma once

#include "warloom/match/contracts/ITimeModifier.h"

namespace Warloom {

/// A rate, such as a speed, that is read at the speed of the match. In content: a number.
struct TimeModifiedFloat {
    TimeModifiedFloat(float value = 0) : value(value) {}

    [[nodiscard]] float Value() const { return ITimeModifier::ApplyModifier(value); }

    float value;
};

inline void ReadValue(TimeModifiedFloat& rate, const Engine::ContentNode& node,
                      Engine::ContentReader& reader) {
    Engine::ReadValue(rate.value, node, reader);
}

} // namespace Warloom
