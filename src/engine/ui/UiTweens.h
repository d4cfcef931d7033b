#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Slider;

/// Each is filed under the component that it changes, except those of a rectangle: they move its object and
/// are filed under that, with the object's other motions.
namespace Tweens {

/// `axis` is 0 or 1 for x or y.
Tween AnchoredMoveAxis(RectTransform& rect, int axis, float end, float seconds);
Tween Fade(CanvasGroup& group, float end, float seconds);
Tween Fade(Graphic& graphic, float end, float seconds);
Tween FillAmount(Image& image, float end, float seconds);
Tween SliderValue(Slider& slider, float end, float seconds);
Tween PreferredSize(LayoutElement& element, Vector2 end, float seconds);

} // namespace Tweens

} // namespace Engine
