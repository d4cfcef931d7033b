/*
 * Turns calendar dates into one count of milliseconds since the start of year 1 and back, with
 * std::chrono doing the calendar work. The constructor folds year to second into that count.
 * ToText, Year, Month and Day recover the date through Civil, while the time of day comes from
 * TimeSpan's remainders. Parse and ToText share the Placeholders table and PlaceholderAt, so both
 * understand the same numeric patterns. Arithmetic goes through operator+, which holds the result
 * between the default date and Max().
 */
#include "engine/core/DateTime.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace Engine {

namespace {
namespace Calendar = std::chrono;

// The zero point of every sinceYearOne count, so a default DateTime is midnight of this day.
// Moving it would shift what stored counts mean.
constexpr Calendar::sys_days FirstDay = Calendar::year(1) / 1 / 1;
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
/// In the order of the constructor's parameters.
constexpr std::array<std::string_view, 6> Placeholders{"yyyy", "MM", "dd", "HH", "mm", "ss"};

// Does not check the parts: 30 February yields a value whose ok() is false, so callers with
// doubtful parts must ask.
Calendar::year_month_day Civil(int year, int month, int day) {
    return Calendar::year(year) / month / day;
}

Calendar::year_month_day Civil(TimeSpan sinceYearOne) {
    return FirstDay + Calendar::days(sinceYearOne.Days());
}

/// Whether the pattern begins with its first letter `count` times.
bool Repeats(std::string_view pattern, std::size_t count) {
    // The size test comes first because the range up to `count` must lie inside the pattern.
    return pattern.size() >= count &&
           std::all_of(pattern.begin() + 1, pattern.begin() + static_cast<std::ptrdiff_t>(count),
                       [first = pattern.front()](char letter) { return letter == first; });
}

// The pattern must not be empty, as its first letter is read. The result indexes Placeholders and
// the `parts` arrays alike, so Letters, Placeholders and the constructor's parameters must keep
// one order. A run that is too short, such as "yyy", is no placeholder and counts as plain text.
std::optional<std::size_t> PlaceholderAt(std::string_view pattern) {
    // Each placeholder repeats one letter, told apart by that letter alone.
    constexpr std::string_view Letters = "yMdHms";
    const std::size_t part = Letters.find(pattern.front());
    if (part == std::string_view::npos || !Repeats(pattern, Placeholders[part].size())) {
        return std::nullopt;
    }
    return part;
}

/// As `Padded` writes a part of a date: at least `digits` digits, zeros in front. A date made of parts out of
/// their range may hold a negative one, which `Padded` writes.
void AppendPadded(std::string& text, int value, std::size_t digits) {
    if (value < 0) {
        text += Padded(value, static_cast<int>(digits));
        return;
    }
    std::array<char, 12> reversed{};
    std::size_t count = 0;
    // Digits come out last first, hence the second loop that reads them backwards. The test on
    // `count` lets zero still give one digit. For 7 with two digits, `reversed` holds "7", one
    // zero is put in front and the text gains "07".
    for (unsigned left = static_cast<unsigned>(value); left != 0 || count == 0; left /= 10) {
        reversed.at(count++) = static_cast<char>('0' + left % 10);
    }
    text.append(digits > count ? digits - count : 0, '0');
    while (count > 0) {
        text += reversed.at(--count);
    }
}
} // namespace

TimeSpan TimeSpan::FromSeconds(double count) {
    // Far beyond any two dates, and small enough that sums of a few cannot overflow.
    constexpr double Longest = 1e14;
    // NaN is caught first because it has no whole number to round to. The limit gives at most 1e17
    // milliseconds, well within 64 bits, and also tames infinities. The result is the nearest
    // millisecond: 0.25 becomes 250.
    return TimeSpan(std::isnan(count) ? 0 : std::llround(Clamp(count, -Longest, Longest) * 1000));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto days = (Calendar::sys_days(Civil(year, month, day)) - FirstDay).count();
    // Hours, minutes and seconds are simply added, so hour 24 lands on the next midnight. For 2
    // January of year 1 at 01:00 `days` is 1, which gives 25 hours or 90,000,000 ms. Nothing is
    // clamped here, unlike in operator+.
    sinceYearOne = TimeSpan::FromMilliseconds((((days * 24 + hour) * 60 + minute) * 60 + second) * 1000);
}

DateTime DateTime::Max() {
    // The last whole second, which is also the ceiling for sums: no fraction of a second beyond it
    // survives operator+.
    return {9999, 12, 31, 23, 59, 59};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::optional<DateTime> whole = Parse(text, "yyyy-MM-dd HH:mm:ss");
    return whole ? whole : Parse(text, "yyyy-MM-dd");
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // A placeholder takes exactly as many characters as it has letters, so equal lengths are
    // needed and one index can walk both texts.
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    // Parts that the pattern does not name keep these values: "07:30" read by "HH:mm" is 07:30 on
    // 1 January of year 1.
    std::array parts{1, 1, 1, 0, 0, 0};
    for (std::size_t at = 0; at < text.size();) {
        if (const auto part = PlaceholderAt(pattern.substr(at))) {
            const std::string_view digits = text.substr(at, Placeholders[*part].size());
            // ParseInt alone would also take blanks and a sign, so " 7" or "+7" would pass for a
            // two-digit part.
            if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
                return std::nullopt;
            }
            parts[*part] = ParseInt(digits).value_or(0);
            at += digits.size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second] = parts;
    // The calendar check refuses month 13 or 30 February. Year 0 needs its own test because
    // std::chrono counts it as valid. The time parts need no lower bound, since only digits were
    // let through.
    if (year < 1 || !Civil(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToText(std::string_view pattern) const {
    // The date worked out once: every line of the journal is stamped with one.
    const Calendar::year_month_day civil = Civil(sinceYearOne);
    const int month = static_cast<int>(static_cast<unsigned>(civil.month()));
    const std::array parts{static_cast<int>(civil.year()),
                           month,
                           static_cast<int>(static_cast<unsigned>(civil.day())),
                           Hour(),
                           Minute(),
                           Second()};
    std::string text;
    text.reserve(pattern.size() + 4);
    while (!pattern.empty()) {
        std::size_t used = 1;
        // MMM has to be tried before PlaceholderAt, which would take the first two letters as MM
        // and leave a stray M: "03M" in place of "Mar".
        if (pattern.front() == 'M' && Repeats(pattern, 3)) {
            text += MonthNames.at(static_cast<std::size_t>(month - 1));
            used = 3;
        } else if (const auto part = PlaceholderAt(pattern)) {
            used = Placeholders[*part].size();
            AppendPadded(text, parts[*part], used);
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return text;
}

// Year, Month and Day each repeat the whole conversion from the count. Code that needs several
// parts does better to call Civil once, as ToText does.
int DateTime::Year() const {
    return static_cast<int>(Civil(sinceYearOne).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(sinceYearOne).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(sinceYearOne).day()));
}
DateTime DateTime::Date() const {
    return Min() + TimeSpan::FromDays(sinceYearOne.Days());
}

DateTime DateTime::AddYears(int years) const {
    // The inner Clamp keeps the addition from overflowing for extreme arguments, the outer one
    // keeps the year valid. From 2024, both 7975 and the largest int lead to 9999.
    const int year = Clamp(Year() + Clamp(years, -9999, 9999), 1, 9999);
    // Month and day come from a real date, so only 29 February can fail in another year, and one
    // day less is then enough: 2024-02-29 plus one year is 2025-02-28.
    const int day = Civil(year, Month(), Day()).ok() ? Day() : Day() - 1;
    // The constructor takes whole seconds, so the time of day is added back as a span, which keeps
    // the milliseconds.
    return DateTime(year, Month(), day) + (*this - Date());
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // operator- with a span also ends here through a negated span, so this one Clamp guards both
    // ends.
    sum.sinceYearOne = Clamp(sinceYearOne + span, TimeSpan(), Max().sinceYearOne);
    return sum;
}

} // namespace Engine
