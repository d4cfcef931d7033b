/*
 * Writes numbers and vectors as text, fills in patterns, reads numbers back and offers small
 * string helpers. Significant and Fixed do the number formatting on top of fmt, and Grouped builds
 * on Fixed. The public Format template turns its arguments into strings first, so Detail::Format
 * only has to place them. The three Parse functions share ParseNumber, which answers with an empty
 * optional instead of throwing.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

namespace {
std::string Significant(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals zero, so it too is written "0". The G style drops trailing zeros and
    // turns to an exponent for large or tiny values: the float 1e7 gives "1E+07".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars knows a minus but no plus, so a leading plus is removed. "+-5" keeps its
    // plus and therefore fails, rather than being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means that something follows the number, so "12px" is refused. A number too
    // large for the type sets `error`.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    // std::from_chars reads "inf" and "nan" as floating-point values; they are refused here.
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}
} // namespace

std::string ToText(float value) {
    return Significant(value, 7);
}
std::string ToText(double value) {
    return Significant(value, 15);
}
std::string ToText(Vector2 value) {
    return Format("({0}, {1})", Fixed(value.x, 2), Fixed(value.y, 2));
}
std::string ToText(Vector3 value) {
    return Format("({0}, {1}, {2})", Fixed(value.x, 2), Fixed(value.y, 2), Fixed(value.z, 2));
}

std::string Detail::Format(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // A doubled brace uses up two characters and writes one.
        std::size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        const std::size_t close = used == 1 && pattern.front() == '{' ? pattern.find('}') : std::string::npos;
        // -1 stands for "no usable index". For "{0}" `close` is 2, the text between is "0", and
        // three characters are used up. "{}", "{x}" or an index past the arguments writes only the
        // brace, and the rest follows as plain text. Inserted arguments are not scanned again, so
        // braces inside them stay.
        const int index =
            close != std::string::npos ? ParseInt(pattern.substr(1, close - 1)).value_or(-1) : -1;
        if (index >= 0 && index < std::ssize(arguments)) {
            text += arguments.begin()[index];
            used = close + 1;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return text;
}

std::string Padded(std::int64_t value, int digits) {
    // The width counts the minus sign, so a negative value gets one more: -7 with three digits is
    // "-007".
    return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0 ? 1 : 0));
}

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return ToText(value);
    }
    const double scale = std::pow(10.0, decimals);
    // Rounded here because fmt takes exact halves to the even digit: 0.125 with two decimals
    // becomes 12.5, then 13, then "0.13", where fmt alone gives "0.12".
    const double rounded = std::round(value * scale) / scale;
    // Small negatives round to negative zero, which would print as "-0.00"; the test drops that
    // sign.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Grouped(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Without a decimal point, `find` gives npos and the end of the text is taken. Zero for
    // infinities and NaN skips the loop, so no comma gets into "Infinity".
    std::size_t groupEnd = std::isfinite(value) ? std::min(text.find('.'), text.size()) : 0;
    // Works from right to left, so each insertion leaves the positions still to visit unchanged.
    // In "-12345.6" the end moves from 6 to 3, giving "-12,345.6", and stops there as fewer than
    // four digits remain in front.
    while (groupEnd > firstDigit + 3) {
        groupEnd -= 3;
        text.insert(groupEnd, 1, ',');
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one empty part, so an empty text gives one part and not none.
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    // The result is a view into the caller's text and must not outlive it. For a text of blanks
    // alone nothing is left, and npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // An empty `from` would match at every position, so it changes nothing. The search goes on
    // behind the inserted text, so a `to` that contains `from` cannot loop forever.
    for (std::size_t at = result.find(from); !from.empty() && at != std::string::npos;
         at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace Engine
