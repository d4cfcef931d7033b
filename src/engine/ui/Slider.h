#pragma once

#include "engine/ui/pointer/Control.h"

namespace Engine {

/// A number in a range, from left to right. One that is not interactable is a progress bar.
class Slider final : public Control, public virtual IDragHandler {
public:
    static void Describe(Class<Slider>& type);

    [[nodiscard]] float Value() const { return value; }
    /// Clamped to the range, and rounded if it takes whole numbers.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// 0..1
    [[nodiscard]] float NormalizedValue() const { return InverseLerp(min, max, value); }

    [[nodiscard]] float MaxValue() const { return max; }
    void SetRange(float newMin, float newMax);
    void SetMaxValue(float newMax) { SetRange(min, newMax); }

    CallbackList<float> ValueChanged;

private:
    void OnEnable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    void MoveTo(const PointerEvent& event);

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<RectTransform> fill; ///< This and the handle are anchored across their parents by the value.
    Ref<RectTransform> handle;
};

} // namespace Engine
