#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value, for the small records of commands and reports. Members keep their order.
///
///     Json record = Json::Object{{"level", 3}, {"at", Json::Array{1.5, 0, 2}}};
///     int level = 0;
///     const bool fits = record.Read("level", level);
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// None for a text that is not JSON, or is nested absurdly deep.
    [[nodiscard]] static std::optional<Json> Parse(std::string_view text);

    Json() = default; ///< Null.
    Json(bool flag) : value(flag) {}
    template <std::integral T> Json(T number) : value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T> Json(T number) : value(static_cast<double>(number)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    /// On one line. A number that is not finite is written as null.
    [[nodiscard]] std::string Dump() const;

    [[nodiscard]] bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    // Null for a value of another kind.
    [[nodiscard]] const Array* AsArray() const { return std::get_if<Array>(&value); }
    [[nodiscard]] const Object* AsObject() const { return std::get_if<Object>(&value); }
    /// Null when this is no object or lacks the member.
    [[nodiscard]] const Json* Find(std::string_view key) const;
    /// Adds or replaces a member. A value that is no object becomes an empty one first.
    void Set(std::string_view key, Json member);

    // These answer false, and leave `out` alone, when the value is of another kind or does not fit.
    bool Get(bool& out) const;
    bool Get(int& out) const;
    bool Get(std::int64_t& out) const;
    bool Get(float& out) const;
    bool Get(double& out) const;
    bool Get(std::string& out) const;
    /// As Get, for a member. One that is missing or null is no failure and leaves `out` alone.
    template <class T> bool Read(std::string_view key, T& out) const {
        const Json* member = Find(key);
        return !member || member->IsNull() || member->Get(out);
    }

    bool operator==(const Json&) const = default;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace Engine
