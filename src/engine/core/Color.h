#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Red, green, blue and straight alpha, nominally 0..1. Larger values are kept, and clamped when drawn.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow;

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common English name.
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);
    [[nodiscard]] static Color FromHsv(float hue, float saturation, float value);

    struct Hsv {
        float hue, saturation, value; ///< Each 0..1.
    };
    [[nodiscard]] Hsv ToHsv() const;
    /// "RRGGBBAA", without a "#".
    [[nodiscard]] std::string ToHex() const;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5F, 0.5F, 0.5F};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};

} // namespace Engine
