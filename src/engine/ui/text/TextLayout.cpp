/*
 * Shapes a text once into a single list of glyphs measured in ems, then breaks that list for
 * whatever width is asked. The constructor shapes each markup run by itself and joins the results;
 * Break calls NextLine from the end of one line to the next.
 */
#include "engine/ui/text/TextLayout.h"

namespace Engine {

namespace {

using Kind = TextLayout::Glyph::Kind;

Kind KindOf(char firstByte) {
    if (firstByte == '\n') {
        return Kind::lineBreak;
    }
    // The cast keeps bytes of 128 and above, as in UTF-8 letters, from turning negative and
    // counting as spaces.
    return static_cast<unsigned char>(firstByte) <= ' ' ? Kind::space : Kind::ink;
}

} // namespace

TextLayout::TextLayout(std::string_view source, bool richText, bool bold) {
    for (const TextRun& run : richText ? ParseMarkup(source) : std::vector<TextRun>{{source}}) {
        for (Font::Glyph shape : Font::Standard(bold || run.bold).Shape(run.text)) {
            const char firstByte = run.text[shape.byte];
            // Runs point into the source, so the difference is the run's offset: in "<b>Hi</b>"
            // the "i" moves from 1 to 4.
            shape.byte += static_cast<std::size_t>(run.text.data() - source.data());
            shape.advance = firstByte == '\n' || firstByte == '\r' ? 0 : shape.advance;
            glyphs.push_back({shape, KindOf(firstByte), bold || run.bold, run.color});
        }
    }
}

TextLayout::Lines TextLayout::Break(float maxWidthInEms) const {
    // A rectangle that was fitted to the text must not wrap it through rounding.
    constexpr float Tolerance = 0.001F;
    Lines result;
    std::size_t first = 0;
    do {
        const Line line = NextLine(first, maxWidthInEms + Tolerance, result.splitsWord);
        result.lines.push_back(line);
        result.width = std::max(result.width, line.width);
        first = line.end;
    } while (first < glyphs.size());
    return result;
}

float TextLayout::DistanceTo(std::size_t byte) const {
    float distance = 0;
    for (const Glyph& glyph : glyphs) {
        distance += glyph.shape.byte < byte ? glyph.shape.advance : 0;
    }
    return distance;
}

TextLayout::Line TextLayout::NextLine(std::size_t first, float maxWidth, bool& splitsWord) const {
    Line line{first, first};
    std::optional<Line> upToLastSpace;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const Glyph& glyph = glyphs[line.end];
        pen += glyph.shape.advance;
        // The width test keeps at least one inked glyph on a line, however narrow, so Break always
        // advances. With glyphs of one em and room for four, "ab cd" overflows at "d" and ends
        // after the space, with width 2.
        if (glyph.kind == Kind::ink && pen > maxWidth && line.width > 0) {
            splitsWord = splitsWord || !upToLastSpace;
            return upToLastSpace.value_or(line);
        }
        ++line.end;
        if (glyph.kind == Kind::lineBreak) {
            break;
        }
        if (glyph.kind == Kind::ink) {
            line.width = pen;
        } else if (line.width > 0) {
            upToLastSpace = line;
        }
    }
    return line;
}

} // namespace Engine
