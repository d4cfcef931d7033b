#pragma once

#include "engine/ui/drawing/Graphic.h"

namespace Engine {

/// UTF-8 text in a rectangle. `<b>` and `<color=red>` or `<color=#RRGGBB>` mark up parts of it; a tag that is
/// malformed or never closed shows as it is written. It is shaped again only when it or its size changes.
class Text final : public Graphic {
public:
    static void Describe(Class<Text>& type);

    Text();
    ~Text() override;

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    void SetFontSize(float value);
    void SetBold(bool value);
    [[nodiscard]] bool IsStrikethrough() const { return strikethrough; }
    void SetStrikethrough(bool value) { strikethrough = value; }
    /// In fractions of the room that is left: (0, 1) is the top left.
    void SetAlignment(Vector2 value) { alignment = {value, value}; }

    /// The size at which it shows: less than its font size when it had to shrink.
    [[nodiscard]] float ShownFontSize() const;
    /// For a caret: how far along a text of one line a byte of it lies.
    [[nodiscard]] float DistanceTo(std::size_t byte) const;

    /// The width of its longest paragraph, or the height that it needs at its present width.
    [[nodiscard]] float PreferredSize(int axis) const override;
    void Paint(Painter& painter) const override;

private:
    struct Cache;

    [[nodiscard]] Cache& Shaped() const;
    [[nodiscard]] const Cache& Fitted() const;
    [[nodiscard]] float BlockHeight(std::size_t lineCount, float size) const;
    void PaintLines(Painter& painter, float rim) const;
    void Invalidate();

    std::string text;
    float fontSize = 40;
    float minFontSize = 0; ///< Above 0, it shrinks as far as this to fit.
    float lineSpacing = 1;
    Anchors alignment;
    bool bold = false;
    bool strikethrough = false;
    bool wrap = true;
    bool richText = true;
    mutable std::unique_ptr<Cache> cache;
};

} // namespace Engine
