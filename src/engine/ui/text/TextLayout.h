#pragma once

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Markup.h"

namespace Engine {

/// A text shaped once, and broken into lines as often as its room changes.
class TextLayout {
public:
    struct Glyph {
        enum class Kind : std::uint8_t { ink, space, lineBreak };

        Font::Glyph shape; ///< Its byte counts from the start of the source, tags included.
        Kind kind = Kind::ink;
        bool bold = false;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0; ///< Ems, without the spaces at its end.
    };
    struct Lines {
        std::vector<Line> lines;
        float width = 0; ///< Ems.
        bool splitsWord = false;
    };

    TextLayout(std::string_view source, bool richText, bool bold);

    [[nodiscard]] const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// Breaks at spaces, and inside a word only if that is longer than a line. There is always one line.
    [[nodiscard]] Lines Break(float maxWidthInEms) const;
    /// The ems from the start of a text of one line to a byte of its source.
    [[nodiscard]] float DistanceTo(std::size_t byte) const;

private:
    [[nodiscard]] Line NextLine(std::size_t first, float maxWidth, bool& splitsWord) const;

    std::vector<Glyph> glyphs;
};

} // namespace Engine
