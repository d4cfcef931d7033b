#pragma once

#include "engine/core/Math.h"
#include "engine/core/Names.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text from values and values from text. Nothing here depends on the process locale.
namespace Engine {

[[nodiscard]] inline std::string ToText(std::string_view text) {
    return std::string(text);
}
[[nodiscard]] std::string ToText(float value);  ///< 7 significant digits, no trailing zeros.
[[nodiscard]] std::string ToText(double value); ///< 15 significant digits.
[[nodiscard]] std::string ToText(Vector2 value);
[[nodiscard]] std::string ToText(Vector3 value); ///< "(1.00, 2.50, 0.00)"
template <std::integral T> [[nodiscard]] std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] std::string ToText(E value) {
    return EnumName(value);
}

namespace Detail {
std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments);
} // namespace Detail

/// Replaces "{0}", "{1}", ... by the arguments' ToText; "{{" and "}}" stand for braces. Anything else is
/// left as it is, so a pattern may come from a translation.
template <class... Arguments>
[[nodiscard]] std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return Detail::Format(pattern, {ToText(arguments)...});
}

/// With zeros in front up to `digits`: "007".
[[nodiscard]] std::string Padded(std::int64_t value, int digits);
/// With exactly that many decimals; halves go away from zero, as in prices.
[[nodiscard]] std::string Fixed(double value, int decimals);
/// As Fixed, with commas between thousands: "12,345.6".
[[nodiscard]] std::string Grouped(double value, int decimals = 0);

// The whole text must be the number; a sign and spaces around it are allowed.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty parts: n separators give n + 1 parts.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(const std::vector<std::string>& parts, std::string_view separator);
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
[[nodiscard]] std::string ToLower(std::string_view text);

} // namespace Engine
