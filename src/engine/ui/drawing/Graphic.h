#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Painter;

/// Something that a canvas draws in its object's rectangle. Disabled, it is neither drawn nor hit. An
/// object has one at most.
class Graphic : public RectComponent {
public:
    static void Describe(Class<Graphic>& type);

    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    [[nodiscard]] float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Whether the pointer stops at its rectangle, however transparent. Images do by default, texts do not.
    [[nodiscard]] bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value) { takesHits = value; }

    /// The rim around its shape, which shows when `outline` gives it a width.
    [[nodiscard]] Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value) { outlineColor = value; }

    /// The extent along an axis that shows all of it, for layouts.
    [[nodiscard]] virtual float PreferredSize(int axis) const = 0;
    virtual void Paint(Painter& painter) const = 0;

protected:
    explicit Graphic(bool takesHits) : takesHits(takesHits) {}

    [[nodiscard]] float OutlineWidth() const { return outlineWidth; }

private:
    void OnWake() override;

    Color color = Color::White;
    Color outlineColor = Color::Black;
    float outlineWidth = 0;
    bool takesHits;
};

} // namespace Engine
