#pragma once

#include "engine/ui/drawing/Painter.h"

namespace Engine {

/// Paints the glyphs of one text. While that stands upright at its canvas's scale they lie exactly on the
/// pixels; while it is scaled or turned they come from a few sizes, so that a tween does not flood the atlas.
class GlyphPainter {
public:
    /// `rim` widens every shape, for an outline; it and the size are in the text's units.
    GlyphPainter(Painter& painter, float fontSize, float rim);

    void AddGlyph(bool bold, std::uint32_t glyph, Vector2 pen, Color color);
    /// A stroke through a line whose baseline begins at `start`.
    void AddStrikethrough(Vector2 start, float length, Color color);

private:
    Painter& painter;
    Painter::PixelGrid grid;
    float fontSize;
    float rim;
    float texelsPerUnit;
};

} // namespace Engine
