#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// The names of classes and enumerators at run time, for content, stored keys and log texts.
namespace Engine {

/// Without namespace and template arguments.
[[nodiscard]] const std::string& TypeName(const std::type_info& type);
template <class T> [[nodiscard]] const std::string& TypeName() {
    return TypeName(typeid(T));
}

namespace Detail {
template <int First, int... Index>
auto Offset(std::integer_sequence<int, Index...>) -> std::integer_sequence<int, (First + Index)...>;
} // namespace Detail

template <int First, int Last>
using NumberRange = decltype(Detail::Offset<First>(std::make_integer_sequence<int, Last - First + 1>()));

/// The numbers among which the enumerators of E are looked for. An enumeration that has others says so
/// beside its definition, with a NumberRange or a std::integer_sequence<int, ...> of its own:
///     template <> struct Engine::EnumNumbers<KeyCode> { using Type = NumberRange<0, 400>; };
template <class E> struct EnumNumbers { using Type = NumberRange<-1, 127>; };

struct Enumerator {
    int number;
    std::string_view name;
};

namespace Detail {
/// The compiler spells out the arguments: "Kind::first" for an enumerator, "(Kind)7" for any other number.
template <auto... Values> constexpr const char* Spell() {
    return __PRETTY_FUNCTION__;
}
std::vector<Enumerator> ParseEnumerators(std::string_view spelling, std::initializer_list<int> numbers);
std::string EnumName(const std::vector<Enumerator>& all, int number);
std::optional<int> EnumNumber(const std::vector<Enumerator>& all, std::string_view name);

template <class E, int... Numbers> std::vector<Enumerator> Enumerate(std::integer_sequence<int, Numbers...>) {
    return ParseEnumerators(Spell<static_cast<E>(Numbers)...>(), {Numbers...});
}
} // namespace Detail

template <class E> [[nodiscard]] const std::vector<Enumerator>& Enumerators() {
    static const auto all = Detail::Enumerate<E>(typename EnumNumbers<E>::Type());
    return all;
}

/// The enumerator's name, or the number when there is none.
template <class E> [[nodiscard]] std::string EnumName(E value) {
    return Detail::EnumName(Enumerators<E>(), static_cast<int>(value));
}

template <class E> [[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
    const auto number = Detail::EnumNumber(Enumerators<E>(), name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

} // namespace Engine
