/*
 * Shapes, fits and paints a text, and caches the results of the first two steps. Shaped turns the
 * string into glyphs measured in font sizes, Fitted breaks them into lines and finds the size for
 * the present rectangle, and PaintLines places them. A change of text, font size or weight through
 * its setter drops the cache, and the next call that needs it builds it again. A new rectangle
 * size repeats only the fitting.
 */
#include "engine/ui/Text.h"

#include "engine/content/Class.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "engine/ui/text/GlyphPainter.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

// PaintLines unpacks these fields by position, so their order has to match its binding.
struct Text::Cache {
    TextLayout layout;
    std::optional<Vector2> room; ///< What the next two were worked out for.
    TextLayout::Lines broken;
    float size = 0;
};

void Text::Describe(Class<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::text);
    type.Field("size", &Text::fontSize);
    type.Field("minSize", &Text::minFontSize);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("align", &Text::alignment);
    type.Field("bold", &Text::bold);
    type.Field("strikethrough", &Text::strikethrough);
    type.Field("wrap", &Text::wrap);
    type.Field("richText", &Text::richText);
    type.Action("SetText", &Text::SetText);
    type.Check([](const Text& text) { return BeyondScreen("size", {text.fontSize, text.minFontSize}); });
}

Text::Text() : Graphic(false) {}

// Stands here because the unique_ptr can delete a Cache only where that type is complete.
Text::~Text() = default;

void Text::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        Invalidate();
    }
}

void Text::SetFontSize(float value) {
    // Fitted compares only the rectangle with the last one, so without Invalidate it would go on
    // returning the old size.
    if (std::exchange(fontSize, value) != value) {
        Invalidate();
    }
}

void Text::SetBold(bool value) {
    if (std::exchange(bold, value) != value) {
        Invalidate();
    }
}

float Text::ShownFontSize() const {
    return Fitted().size;
}

float Text::DistanceTo(std::size_t byte) const {
    return Shaped().layout.DistanceTo(byte) * ShownFontSize();
}

float Text::PreferredSize(int axis) const {
    // Measures at the full font size, not the shrunk one. The height depends on the present width:
    // 400 wide at size 40 breaks lines at 10 font sizes. The width is measured without a limit.
    const TextLayout::Lines broken =
        Shaped().layout.Break(axis == 1 && wrap ? GetRect().Width() / fontSize : Infinity);
    return axis == 0 ? broken.width * fontSize : BlockHeight(broken.lines.size(), fontSize);
}

void Text::Paint(Painter& painter) const {
    // A font size of zero would also become a divisor in Fitted.
    if (text.empty() || fontSize <= 0) {
        return;
    }
    // The outline goes first, so that the text itself is painted over it.
    if (OutlineWidth() > 0) {
        PaintLines(painter, OutlineWidth());
    }
    PaintLines(painter, 0);
}

Text::Cache& Text::Shaped() const {
    if (!cache) {
        ++Ui::WorkDone().textsShaped;
        cache = std::make_unique<Cache>(TextLayout(text, richText, bold));
    }
    return *cache;
}

const Text::Cache& Text::Fitted() const {
    constexpr float ShrinkStep = 0.96F;
    constexpr float Tolerance = 0.1F; // A rectangle that was fitted to the text may be short by a rounding.
    Cache& shaped = Shaped();
    const Vector2 room = GetRect().Size();
    // An unset room equals no size, so a new cache is fitted on its first use.
    if (std::exchange(shaped.room, room) == room) {
        return shaped;
    }
    // From 40 it tries 38.4, 36.86 and so on. The max makes the last try exactly the minimum,
    // which is kept even if the text still overflows. Lines are broken anew each time, because
    // their limit in font sizes grows as the size shrinks. Without a minimum the first try stands.
    for (shaped.size = fontSize;; shaped.size = std::max(minFontSize, shaped.size * ShrinkStep)) {
        shaped.broken = shaped.layout.Break(wrap ? room.x / shaped.size : Infinity);
        const bool fits = !shaped.broken.splitsWord &&
                          shaped.broken.width * shaped.size <= room.x + Tolerance &&
                          BlockHeight(shaped.broken.lines.size(), shaped.size) <= room.y + Tolerance;
        if (fits || minFontSize <= 0 || !(shaped.size > minFontSize)) {
            return shaped;
        }
    }
}

float Text::BlockHeight(std::size_t lineCount, float size) const {
    // The first line counts in full and each later one by the spacing: three lines at 1.2 make 3.4
    // line heights.
    return Font::Standard(false).LineHeight() * size * (1 + static_cast<float>(lineCount - 1) * lineSpacing);
}

void Text::PaintLines(Painter& painter, float rim) const {
    const auto& [layout, room, broken, size] = Fitted();
    const Font& font = Font::Standard(false);
    const Rect area = GetRect().LocalRect();
    const Vector2 align = alignment.Center();
    // In the outline pass every glyph takes this colour; colours from tags count only when the rim
    // is 0.
    const Color plain = rim > 0 ? OutlineColor().WithAlpha(OutlineColor().a * Alpha()) : GetColor();

    // Capitals and digits, which is what labels mostly are, stand in the middle of their line.
    const float top = area.Max().y - (area.height - BlockHeight(broken.lines.size(), size)) * (1 - align.y);
    // With a line height of 1.2 and capitals of 0.7, the baseline lies 0.95 down, which leaves
    // 0.25 above and below them.
    float baseline = top - (font.LineHeight() + font.CapHeight()) / 2 * size;
    GlyphPainter glyphs(painter, size, rim);
    for (const TextLayout::Line& line : broken.lines) {
        const Vector2 start(area.x + (area.width - line.width * size) * align.x, baseline);
        Vector2 pen = start;
        for (const TextLayout::Glyph& glyph :
             std::span(layout.Glyphs()).subspan(line.first, line.end - line.first)) {
            if (glyph.kind == TextLayout::Glyph::Kind::ink) {
                const Color color =
                    glyph.color && rim == 0 ? glyph.color->WithAlpha(glyph.color->a * Alpha()) : plain;
                glyphs.AddGlyph(glyph.bold, glyph.shape.id, pen + glyph.shape.offset * size, color);
            }
            // Glyphs without ink draw nothing but still move the pen.
            pen.x += glyph.shape.advance * size;
        }
        if (strikethrough) {
            glyphs.AddStrikethrough(start, line.width * size, plain);
        }
        baseline -= font.LineHeight() * size * lineSpacing;
    }
}

void Text::Invalidate() {
    cache.reset();
    // The preferred size may have changed with the text, so the layout has to be worked out again.
    LayoutQueue::Mark(Object());
}

} // namespace Engine
