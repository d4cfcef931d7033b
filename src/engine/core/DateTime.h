#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time, to the millisecond. It spans every pair of DateTime values.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    [[nodiscard]] static constexpr TimeSpan FromMilliseconds(std::int64_t count) { return TimeSpan(count); }
    [[nodiscard]] static TimeSpan FromSeconds(double count);
    [[nodiscard]] static TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    [[nodiscard]] static TimeSpan FromHours(double count) { return FromSeconds(count * 3600); }
    [[nodiscard]] static TimeSpan FromDays(double count) { return FromSeconds(count * 86400); }

    [[nodiscard]] double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    [[nodiscard]] double TotalMinutes() const { return TotalSeconds() / 60; }
    [[nodiscard]] double TotalHours() const { return TotalSeconds() / 3600; }
    [[nodiscard]] double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts that a countdown shows; each has the sign of the whole.
    [[nodiscard]] int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    [[nodiscard]] int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    [[nodiscard]] int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    [[nodiscard]] int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds - other.milliseconds); }
    TimeSpan operator-() const { return TimeSpan(-milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds(milliseconds) {}

    std::int64_t milliseconds = 0;
};

/// A date and time of day from year 1 (the default) to 9999, without a zone. Sums stop at both ends.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    [[nodiscard]] static DateTime Min() { return {}; }
    [[nodiscard]] static DateTime Max();
    [[nodiscard]] static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads what ToText() writes, or a bare "yyyy-MM-dd".
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);
    /// The pattern may hold yyyy, MM, dd, HH, mm and ss; any other character must match.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    /// As for Parse, and MMM for the English month.
    [[nodiscard]] std::string ToText(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const; ///< 1..12
    [[nodiscard]] int Day() const;   ///< 1..31
    [[nodiscard]] int Hour() const { return sinceYearOne.Hours(); }
    [[nodiscard]] int Minute() const { return sinceYearOne.Minutes(); }
    [[nodiscard]] int Second() const { return sinceYearOne.Seconds(); }
    /// Midnight at the start of this day.
    [[nodiscard]] DateTime Date() const;
    /// The 29th of February becomes the 28th where it must.
    [[nodiscard]] DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceYearOne;
};

} // namespace Engine
