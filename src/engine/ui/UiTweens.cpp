/*
 * Builds tweens for interface properties by handing `To` a getter, a setter, an end value and a
 * duration. `Property` does this for a plain getter and setter pair, while `AnchoredMoveAxis` has
 * accessors of its own because it changes one coordinate of a vector.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine::Tweens {

namespace {

/// A tween ends with its target, so the target is there whenever the accessors are called.
template <class Target, class Value>
Tween Property(Target& target, std::string_view name, Value (Target::*get)() const,
               void (Target::*set)(Value), Value end, float seconds) {
    return To(
        target, name, [&target, get] { return (target.*get)(); },
        [&target, set](Value value) { (target.*set)(value); }, end, seconds);
}

} // namespace

Tween AnchoredMoveAxis(RectTransform& rect, int axis, float end, float seconds) {
    const Ref<RectTransform> ref = &rect;
    // Reads the position afresh at each step and replaces one coordinate, so tweens on x and y can
    // run together. From (10, 20), a value of 50 on axis 0 gives (50, 20).
    const auto set = [ref, axis](float value) {
        Vector2 position = ref->AnchoredPosition();
        position[axis] = value;
        ref->SetAnchoredPosition(position);
    };
    return To(
        rect.Object(), axis == 0 ? "position.x" : "position.y",
        [ref, axis] { return ref->AnchoredPosition()[axis]; }, set, end, seconds);
}

Tween Fade(CanvasGroup& group, float end, float seconds) {
    return Property(group, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, seconds);
}

Tween Fade(Graphic& graphic, float end, float seconds) {
    return Property(graphic, "alpha", &Graphic::Alpha, &Graphic::SetAlpha, end, seconds);
}

Tween FillAmount(Image& image, float end, float seconds) {
    return Property(image, "fillAmount", &Image::FillAmount, &Image::SetFillAmount, end, seconds);
}

Tween SliderValue(Slider& slider, float end, float seconds) {
    return Property(slider, "value", &Slider::Value, &Slider::SetValue, end, seconds);
}

// Each step that changes the size marks the parent for layout, through `SetPreferredSize`, so the
// neighbours move along while it runs.
Tween PreferredSize(LayoutElement& element, Vector2 end, float seconds) {
    return Property(element, "preferredSize", &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize,
                    end, seconds);
}

} // namespace Engine::Tweens
