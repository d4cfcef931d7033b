/*
 * Pins down how numbers, enums, vectors, dates and colors become text and which texts are accepted
 * back. Reading yields an optional, so refusal shows as an empty result. Most tests run through
 * tables of borderline inputs.
 */
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The gap between the values leaves room for a number without a name, such as 9, which is written
// as a number.
enum class Fruit { none = -1, apple, lastPear = 127 };
template <class T> struct Box {
    // An enum over a byte, nested in a template: it must be written by its name and not as a
    // character.
    enum class Side : std::uint8_t { left, right };
};

TEST(Format, WritesValuesAsTheGameShowsThem) {
    // Doubled braces stand for single ones, and a placeholder without an argument stays as it is.
    // Negative zero loses its sign, also when rounding makes it. Padding counts digits without the
    // minus, and a number that is too long is not cut.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1}/{0}/{1}", 7, true), "True/7/True"},
        {Format("{{{0}}} {2} {x} {", "a"), "{a} {2} {x} {"},
        {Format("${0} {1} {2}", 4.99F, 1.0F / 3, -0.0F), "$4.99 0.3333333 0"},
        {Format("{0} {1} {2} {3}", Fruit::none, Fruit::apple, Fruit::lastPear, Fruit{9}),
         "none apple lastPear 9"},
        {TypeName<Box<Box<int>>>() + ToText(Box<int>::Side::right), "Boxright"},
        {ToText(Vector3(1, -0.001F, 2.5F)), "(1.00, 0.00, 2.50)"},
        {Padded(7, 3) + Padded(-7, 2) + Padded(1234, 3), "007-071234"},
        {Grouped(999) + ' ' + Grouped(-123456) + ' ' + Grouped(1234567.25, 1), "999 -123,456 1,234,567.3"},
        {Join(Split("#", '#'), "|"), "|"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Format, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // The last one is one more than the largest int.
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    // The last one is beyond the range of a float.
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
}

TEST(DateTime, CoversYearOneToYear9999) {
    EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse(DateTime::Max().ToText()), DateTime::Max());
    // Sums beyond either end stop there instead of overflowing.
    EXPECT_EQ(DateTime::Max() + TimeSpan::FromDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime::Min() - TimeSpan::FromSeconds(1), DateTime::Min());
    // These are 719162 days of 86400 seconds.
    EXPECT_EQ((DateTime::UnixEpoch() - DateTime::Min()).TotalSeconds(), 62135596800.0);
    // 2225 is no leap year, so 29 February falls back to the 28th.
    EXPECT_EQ(DateTime(2024, 2, 29, 8, 5).AddYears(201).ToText("dd MMM yyyy HH:mm"), "28 Feb 2225 08:05");
    // Single letters are no placeholders and are copied as they stand.
    EXPECT_EQ(DateTime(987, 6, 5, 4, 3, 2).ToText("yyyy/MM/dd HH.mm.ss, y M d"),
              "0987/06/05 04.03.02, y M d");
    // Parts out of their range are not put right when a date is made of them, and are written as they are.
    EXPECT_EQ(DateTime(1, 1, 1, -1).ToText(), "0001-01-01 -01:00:00");
}

TEST(DateTime, RefusesWhatIsNoDate) {
    EXPECT_EQ(DateTime::Parse("31-12-2020 23:59:58", "dd-MM-yyyy HH:mm:ss"),
              DateTime(2020, 12, 31, 23, 59, 58));
    EXPECT_EQ(DateTime::Parse("2021-01-01"), DateTime(2021, 1, 1));
    // These include a leap day in a common year, a year zero, an hour of 24, and a sign where a
    // digit belongs.
    for (const char* text :
         {"", "2021-02-29", "0000-01-01", "2021-13-01", "2021-01-01 24:00:00", "2021-+1-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Color, ReadsTextAndSurvivesHsv) {
    const Color accent = Color::Parse("#4FC8FD").value();
    const auto [hue, saturation, value] = accent.ToHsv();
    // The way through floats must return to the same bytes; the missing alpha is read as FF.
    EXPECT_EQ(Color::FromHsv(hue, saturation, value).ToHex(), "4FC8FDFF");
    // Short forms double each digit: f, 0, 0, 8 become FF, 00, 00, 88.
    EXPECT_EQ(Color::Parse("#f008")->ToHex(), "FF000088");
    EXPECT_EQ(Color::Parse("Red"), Color::Red);
    EXPECT_FALSE(Color::Parse("#12345") || Color::Parse("#12x") || Color::Parse("mauve"));
}

} // namespace
} // namespace Engine
