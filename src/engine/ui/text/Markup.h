#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of text in one style.
struct TextRun {
    std::string_view text;
    bool bold = false;
    std::optional<Color> color;
};

/// Splits a text at its `<b>` and `<color=...>` tags; the runs point into it. Whatever is not such a tag with
/// its matching end stays in the text, so "a < b" and a translator's slip both remain readable.
[[nodiscard]] std::vector<TextRun> ParseMarkup(std::string_view text);

} // namespace Engine
