/*
 * Describes two input settings to the engine and turns a ratio into a speed within the configured
 * range.
 */
#include "warloom/match/utilities/SmoothInput.h"

namespace Warloom {

void SmoothSpeedRange::Describe(Engine::Class<SmoothSpeedRange>& type) {
    type.Field("valueRange", &SmoothSpeedRange::valueRange);
    type.Field("invert", &SmoothSpeedRange::invert);
    type.Field("smoothValue", &SmoothSpeedRange::smoothValue);
}

float SmoothSpeedRange::GetValue(float ratio) const {
    // For a range of 2 to 10, a ratio of 0.25 gives 4, or 8 when inverted, since 0.75 is then
    // used.
    return Engine::Lerp(valueRange.Min(), valueRange.Max(), invert ? 1 - ratio : ratio);
}

void MouseButtonSmoothInput::Describe(Engine::Class<MouseButtonSmoothInput>& type) {
    type.Field("buttonType", &MouseButtonSmoothInput::buttonType);
    type.Field("invert", &MouseButtonSmoothInput::invert);
    type.Field("smoothFactor", &MouseButtonSmoothInput::smoothFactor);
}

} // namespace Warloom
