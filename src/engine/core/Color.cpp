/*
 * Converts colors between text, HSV and RGBA floats. Parse hands text with a leading "#" to
 * ParseHex and looks up anything else in a table of names; both answer nullopt for text they
 * cannot read.
 */
#include "engine/core/Color.h"

#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Engine {

namespace {
struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor NamedColors[] = {
    {"white", Color::White}, {"black", Color::Black},   {"clear", Color::Clear},   {"grey", Color::Grey},
    {"gray", Color::Grey},   {"red", Color::Red},       {"green", Color::Green},   {"blue", Color::Blue},
    {"cyan", {0, 1, 1}},     {"yellow", Color::Yellow}, {"orange", {1, 0.65F, 0}}, {"magenta", {1, 0, 1}},
};

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Alpha starts at 1, so the forms without an alpha digit are opaque.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, which leaves the pointer
        // short of the end.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // One digit spans the full range too: "F" is 15/15 and "FF" is 255/255, both 1.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}
} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    // The table is in lower case, so the text is lowered to ignore case.
    const auto* named = std::ranges::find(NamedColors, ToLower(text), &NamedColor::name);
    return named != std::end(NamedColors) ? std::optional(named->color) : std::nullopt;
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        // Hue 0 at full saturation and value puts red at sector 5, which takes nothing away, and
        // green and blue at 3 and 1, which lose everything.
        const float sector = Repeat(phase + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

Color::Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float spread = value - std::min({r, g, b});
    // Greys have no hue, and the divisions below would be by zero.
    if (spread == 0 || value == 0) {
        return {0, 0, value};
    }
    const float sector =
        value == r ? (g - b) / spread : (value == g ? 2 + (b - r) / spread : 4 + (r - g) / spread);
    // Reds that lean to blue have a negative sector: (1, 0, 0.5) gives -0.5, which wraps to a hue
    // of about 0.917.
    return {Repeat(sector / 6, 1), spread / value, value};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return Clamp(RoundToInt(channel * 255), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
