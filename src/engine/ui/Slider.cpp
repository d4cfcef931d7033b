/*
 * Keeps a number inside its range and shows it by moving the anchors of the fill and the handle:
 * presses and drags go through MoveTo to SetValue, which clamps, places both and then notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Class.h"

#include <cmath>

namespace Engine {

void Slider::Describe(Class<Slider>& type) {
    type.Base<Control>();
    type.Field("min", &Slider::min);
    type.Field("max", &Slider::max);
    type.Field("value", &Slider::value);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onChange", &Slider::ValueChanged);
    type.Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so setting 5 on a 0..1 slider that already stands at 1 calls
    // nobody.
    if (value != old) {
        ValueChanged.Invoke(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    // NaN compares false with both bounds, so it is caught before the clamp and becomes the
    // minimum.
    value = std::isnan(newValue) ? min : Clamp(wholeNumbers ? Round(newValue) : newValue, min, max);
    const float fraction = NormalizedValue();
    if (fill) {
        // Anchors that meet would stop stretching, and the fill would take its own size.
        constexpr float Sliver = 1e-6F;
        fill->SetAnchors({{0, 0}, {std::max(fraction, Sliver), 1}});
    }
    if (handle) {
        handle->SetAnchors({{fraction, 0.5F}, {fraction, 0.5F}});
    }
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Narrowing 0..10 to 0..5 takes a value of 8 down to 5 and notifies. A value that stays the
    // same still has its fill and handle placed anew.
    SetValue(value);
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event);
}

void Slider::OnDrag(PointerEvent& event) {
    MoveTo(event);
}

void Slider::MoveTo(const PointerEvent& event) {
    const RectTransform* track = handle ? handle->ParentRect() : &GetRect();
    if (!track || !Accepts(event)) {
        return;
    }
    if (const std::optional<Vector2> point = track->ScreenToLocal(event.position)) {
        const Rect span = track->LocalRect();
        // On a track from -100 to 100 a press at 60 gives 0.8, which is 8 in a range of 0..10.
        SetValue(Lerp(min, max, InverseLerp(span.x, span.Max().x, point->x)));
    }
}

} // namespace Engine
