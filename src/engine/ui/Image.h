#pragma once

#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/drawing/Sprite.h"

namespace Engine {

/// How an image grows with its fill amount. The radial ones start at the top.
enum class Fill { fromLeft, fromRight, fromBottom, fromTop, clockwise, anticlockwise };

/// A picture in a rectangle, nine-sliced if it has a border; without a sprite, a solid colour.
class Image final : public Graphic {
public:
    static void Describe(Class<Image>& type);

    Image() : Graphic(true) {}

    [[nodiscard]] const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value);
    /// Shows what the camera draws into its target texture, in place of the sprite.
    void SetCamera(Camera* value);

    /// How much of it shows, 0..1.
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    /// Multiplies its colour, from the lower edge to the upper.
    void SetGradient(Color bottom, Color top);
    /// Gives its rectangle the size of the sprite.
    void SetNativeSize();
    /// For the control that it belongs to: a sprite (if any) and a tint that lie over its own.
    void SetLook(const Sprite& replacement, Color tint);

    [[nodiscard]] float PreferredSize(int axis) const override;
    void Paint(Painter& painter) const override;

private:
    [[nodiscard]] Sprite ShownSprite() const;
    void PaintSlices(Painter& painter, const Sprite& shown, Rect area, Color bottom, Color top) const;

    Sprite sprite;
    Ref<Camera> camera;
    bool keepAspect = false; ///< It shrinks to fit inside its rectangle.
    bool cover = false;      ///< It keeps its aspect, and is cropped to its rectangle.
    float borderScale = 1;
    Fill fill = Fill::fromLeft;
    float fillAmount = 1;
    Color gradientBottom = Color::White;
    Color gradientTop = Color::White;
    Sprite lookSprite;
    Color lookTint = Color::White;
};

} // namespace Engine
