/*
 * Paints one sprite, camera picture or plain colour into the object's rectangle. `Paint` settles
 * what is shown and where, by cropping or shrinking, then hands it to `PaintSlices`, once for
 * every copy of an outline and last for the picture itself. `PaintSlices` cuts the rectangle and
 * the sprite's region at matching borders and draws the pieces through one fill shape. The setters
 * only store state, except that a new sprite asks for layout and `SetNativeSize` resizes the
 * rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/content/Class.h"
#include "engine/render/Camera.h"
#include "engine/ui/drawing/FillShape.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

namespace {

/// The largest rectangle of a shape that fits into `outer`, in its middle.
Rect Fitted(Vector2 shape, Rect outer) {
    // The tighter axis sets the scale: a shape of 200 by 100 in a square of 100 gets min(0.5, 1),
    // so it becomes 100 by 50 with 25 free below and above. Neither side of the shape may be 0.
    const Vector2 size = shape * std::min(outer.width / shape.x, outer.height / shape.y);
    const Vector2 corner = outer.Center() - size / 2.0F;
    return {corner.x, corner.y, size.x, size.y};
}

/// The four edges of the three slices along an axis.
std::array<float, 4> Cuts(Rect whole, Insets border, int axis) {
    const float low = whole.Min()[axis];
    const float high = whole.Max()[axis];
    // Borders that are longer together than the whole shrink in proportion, so that the cuts never
    // cross. Borders of 30 and 10 on a length of 20 are halved, which gives cuts at 0, 15, 15 and
    // 20 and an empty middle.
    const float squeeze = border.Total()[axis] > high - low ? (high - low) / border.Total()[axis] : 1;
    return {low, low + border.min[axis] * squeeze, high - border.max[axis] * squeeze, high};
}

Rect Slice(const std::array<float, 4>& xs, const std::array<float, 4>& ys, std::size_t column,
           std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void Image::Describe(Class<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("camera", &Image::camera);
    type.Field("keepAspect", &Image::keepAspect);
    type.Field("cover", &Image::cover);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("gradientBottom", &Image::gradientBottom);
    type.Field("gradientTop", &Image::gradientTop);
    type.Action("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(const Sprite& value) {
    // `std::exchange` returns the former sprite, so layout is asked for only when the sprite
    // differs; `PreferredSize` depends on it.
    if (std::exchange(sprite, value) != value) {
        LayoutQueue::Mark(Object());
    }
}

void Image::SetCamera(Camera* value) {
    camera = value;
}

void Image::SetGradient(Color bottom, Color top) {
    gradientBottom = bottom;
    gradientTop = top;
}

void Image::SetNativeSize() {
    if (sprite) {
        GetRect().SetSize(sprite.Size());
    }
}

void Image::SetLook(const Sprite& replacement, Color tint) {
    lookSprite = replacement;
    lookTint = tint;
}

// Goes by its own sprite even while a look or a camera covers it, which is why `SetLook` and
// `SetCamera` need not ask for layout.
float Image::PreferredSize(int axis) const {
    return sprite.Size()[axis];
}

void Image::Paint(Painter& painter) const {
    Rect area = GetRect().LocalRect();
    if (area.width <= 0 || area.height <= 0 || fillAmount <= 0) {
        return;
    }
    Sprite shown = ShownSprite();
    if (shown && cover) {
        // The crop has the rectangle's shape and is measured in the sprite's size: for a square
        // rectangle, a sprite of 400 by 200 loses 100 at either side. The area stays whole, and
        // `keepAspect` has no say once this applies.
        shown = shown.Cut(Fitted(area.Size(), {0, 0, shown.Size().x, shown.Size().y}));
    } else if (shown && keepAspect) {
        area = Fitted(shown.Size(), area);
    }

    if (OutlineWidth() > 0) {
        // The rim is the same picture in eight copies, 45 degrees apart on a circle as wide as the
        // outline. They go first, so that the picture lies over them.
        constexpr int Copies = 8;
        const Color rim = OutlineColor().WithAlpha(OutlineColor().a * Alpha());
        painter.SetTexture(shown.GetTexture(), true);
        for (int i = 0; i < Copies; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / Copies;
            const Vector2 corner = area.Min() + Vector2(std::cos(angle), std::sin(angle)) * OutlineWidth();
            PaintSlices(painter, shown, {corner.x, corner.y, area.width, area.height}, rim, rim);
        }
    }
    const Color tint = GetColor() * lookTint;
    painter.SetTexture(shown.GetTexture());
    PaintSlices(painter, shown, area, tint * gradientBottom, tint * gradientTop);
}

Sprite Image::ShownSprite() const {
    // A camera wins over a look, and a look over the image's own sprite.
    if (camera) {
        return camera->TargetTexture();
    }
    return lookSprite ? lookSprite : sprite;
}

void Image::PaintSlices(Painter& painter, const Sprite& shown, Rect area, Color bottom, Color top) const {
    const Insets pixels = shown.Border();
    // The scale changes only how thick the border is drawn, not which part of the texture it
    // takes. A border of 16 pixels at scale 0.5 in a texture of 64 covers 8 units but still 0.25
    // of the texture.
    const Insets border{pixels.min * borderScale, pixels.max * borderScale};
    const Vector2 textureSize = shown ? shown.GetTexture()->Size() : Vector2(1);
    const Insets regionBorder{pixels.min / textureSize, pixels.max / textureSize};
    const std::array xs = Cuts(area, border, 0);
    const std::array ys = Cuts(area, border, 1);
    const std::array us = Cuts(shown.Region(), regionBorder, 0);
    const std::array vs = Cuts(shown.Region(), regionBorder, 1);

    const FillShape shape(fill, fillAmount, area);
    // Measured over the whole area, so the gradient runs on across the slices. It divides by the
    // height, which `Paint` has checked.
    const auto colorAt = [&](float y) { return Lerp(bottom, top, (y - area.y) / area.height); };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Without a border the outer cuts coincide, and only the middle one of the nine slices
            // is painted.
            if (const Rect slice = Slice(xs, ys, column, row); slice.width > 0 && slice.height > 0) {
                shape.Paint(painter, Painter::Corners(slice, Slice(us, vs, column, row), colorAt(ys[row]),
                                                      colorAt(ys[row + 1])));
            }
        }
    }
}

} // namespace Engine
