#pragma once

#include "warloom/match/contracts/MouseButtonType.h"
#include "warloom/match/utilities/Range.h"

namespace Warloom {

/// A speed that follows a ratio, such as how far the camera is zoomed out.
struct SmoothSpeedRange {
    static void Describe(Engine::Class<SmoothSpeedRange>& type);

    [[nodiscard]] float GetValue(float ratio) const;

    FloatRange valueRange;
    bool invert = false;
    float smoothValue = 0;
};

struct MouseButtonSmoothInput {
    static void Describe(Engine::Class<MouseButtonSmoothInput>& type);

    [[nodiscard]] float InversionAwareSmoothFactor() const { return invert ? -smoothFactor : smoothFactor; }

    MouseButtonType buttonType = MouseButtonType::left;
    bool invert = false;
    float smoothFactor = 0;
};

} // namespace Warloom
