/*
 * Turns glyphs placed in a text's units into textured rectangles. The constructor settles how many
 * atlas pixels cover one unit; AddGlyph makes the atlas key from that, fetches the picture and
 * scales it back to units. On a steady grid the pen snaps to whole pixels and any remaining
 * fraction is drawn into the picture.
 */
#include "engine/ui/text/GlyphPainter.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {

namespace {

constexpr int Steps = GlyphAtlas::Key::Steps;
constexpr float SmallestEm = 4; ///< Pixels, as are the next two.
constexpr float LargestEm = 256;
constexpr float LargestShiftedEm = 40; ///< Above it, whole pixels space the letters evenly enough.
constexpr float SizesPerDoubling = 3;

constexpr float StrokeHeight = 0.27F; ///< Ems, as is the next.
constexpr float StrokeThickness = 0.07F;

} // namespace

GlyphPainter::GlyphPainter(Painter& painter, float fontSize, float rim)
    : painter(painter), grid(painter.Grid()), fontSize(fontSize), rim(rim) {
    float em = fontSize * grid.pixelsPerUnit;
    grid.isSteady = grid.isSteady && em <= LargestEm;
    if (!grid.isSteady) {
        em = em > SmallestEm ? std::min(em, LargestEm) : SmallestEm;
        // Rounds up to the next third of a doubling, so pictures are shrunk and not enlarged: 21
        // pixels become about 25.4, while 256 stays.
        em = std::exp2(std::ceil(std::log2(em) * SizesPerDoubling) / SizesPerDoubling);
    }
    texelsPerUnit = em / fontSize;
}

void GlyphPainter::AddGlyph(bool bold, std::uint32_t glyph, Vector2 pen, Color color) {
    const float em = fontSize * texelsPerUnit;
    GlyphAtlas::Key key{bold, glyph, RoundToInt(em * Steps), 0, RoundToInt(rim * texelsPerUnit * Steps)};
    if (grid.isSteady) {
        const Vector2 exact = grid.origin + pen * grid.pixelsPerUnit;
        const float x = em <= LargestShiftedEm ? Round(exact.x * Steps) / Steps : Round(exact.x);
        // The shift runs from 0 to 3. An x of 10.3 snaps to 10.25, giving pixel 10 and shift 1;
        // 10.9 snaps to 11 and shift 0.
        key.shift = RoundToInt((x - std::floor(x)) * Steps);
        pen = (Vector2(std::floor(x), Round(exact.y)) - grid.origin) / grid.pixelsPerUnit;
    }
    const GlyphAtlas::Entry& entry = GlyphAtlas::Current().Get(key);
    if (entry.page) {
        const Vector2 corner = pen + entry.pixels.Min() / texelsPerUnit;
        const Vector2 size = entry.pixels.Size() / texelsPerUnit;
        painter.SetTexture(entry.page);
        painter.AddRect({corner.x, corner.y, size.x, size.y}, entry.region, color);
    }
}

void GlyphPainter::AddStrikethrough(Vector2 start, float length, Color color) {
    // The rim is added on both sides, so the lower edge drops by one rim and the thickness grows
    // by two.
    float y = start.y + fontSize * StrokeHeight - rim;
    float thickness = fontSize * StrokeThickness + 2 * rim;
    if (grid.isSteady) {
        y = (Round(grid.origin.y + y * grid.pixelsPerUnit) - grid.origin.y) / grid.pixelsPerUnit;
        thickness = std::ceil(thickness * grid.pixelsPerUnit) / grid.pixelsPerUnit;
    }
    painter.SetTexture(nullptr);
    painter.AddRect({start.x - rim, y, length + 2 * rim, thickness}, {}, color);
}

} // namespace Engine
