/*
 * Checks how Parser turns loose text into numbers, booleans, time spans and enum values. Most
 * tests walk a table and put each row through two forms: the Try form, which reports success and
 * writes an out value, and the Parse form, which takes a default. Out values start at something
 * other than the expected failure result, so a failed Try is seen to reset them to zero or false.
 * Malformed text gives the Parse form's default, while a value out of range throws for int, long
 * and time spans but gives the default for bytes. The enum tests also need their types registered
 * first, which their fixture does.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Parser/Runtime/Parser.h"

namespace {

using Engine::TimeSpan;
using Geartide::Parser;

TEST(ParserTrimTest, KeepsOrDropsEveryDecimalDigitOfUnicode) {
    struct Case {
        const char* text;
        const char* numbersAndSeparators;
        const char* withoutDigits;
    };
    // The first form keeps digits, minus signs and separators, and turns each comma into a point;
    // the rest goes. So "+1.5e3 kg" loses its plus and its e and becomes "1.53". The second form
    // drops the digits alone and leaves commas and points as they were.
    const Case cases[] = {
        {"€ 1 234,50", "1234.50", "€  ,"},
        {"+1.5e3 kg", "1.53", "+.e kg"},
        {"a-b,c.d", "-..", "a-b,c.d"},
        // Arabic-Indic, Devanagari and a supplementary-plane (mathematical bold) digit.
        {"x\u0663\u0967\U0001D7D0y", "\u0663\u0967\U0001D7D0", "xy"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parser::ParseTrimExceptNumbersAndSeparators(c.text), c.numbersAndSeparators);
        EXPECT_EQ(Parser::ParseTrimExcept(c.text), c.withoutDigits);
    }
}

TEST(ParserNumberTest, ReadsNumbersOutOfLooseText) {
    struct Case {
        const char* text;
        std::optional<double> value;  // nothing: the text holds no number
    };
    // The text is trimmed as above and what remains must be one whole number. "1.5e3" is therefore
    // 1.53 and not 1500, and "1,234.5" becomes "1.234.5", which fails. A minus counts only in
    // front, so "5-" fails. The Arabic-Indic digit survives the trim but cannot be converted.
    const Case cases[] = {
        {"€ 1 234,50", 1234.5},
        {"12.5 kg", 12.5},
        {"1,5", 1.5},
        {"-3", -3},
        {"1.5e3", 1.53},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1,234.5", std::nullopt},  // two points
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"\u0663", std::nullopt},  // a digit, but not one of 0-9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No row holds 99, so a 0 after a failure shows that the Try form wrote it.
        double d = 99;
        float f = 99;
        EXPECT_EQ(Parser::TryParseDouble(c.text, d), c.value.has_value());
        EXPECT_EQ(Parser::TryParseFloat(c.text, f), c.value.has_value());
        EXPECT_EQ(d, c.value.value_or(0));
        EXPECT_EQ(f, static_cast<float>(c.value.value_or(0)));
        // On a failure the Parse form gives the caller's default and not the 0 that the Try form
        // writes.
        EXPECT_EQ(Parser::ParseDouble(c.text, -42), c.value.value_or(-42));
        EXPECT_EQ(Parser::ParseFloat(c.text, 1), static_cast<float>(c.value.value_or(1)));
    }
}

TEST(ParserNumberTest, NumbersPastTheDoubleRangeAreInfiniteOrZero) {
    // 400 nines are about 1e400, past the double's limit of about 1.8e308. The tiny text is
    // 1e-401, below the smallest positive double. Both count as read, so callers get success with
    // infinity or 0.
    const std::string huge(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    double value = 0;
    ASSERT_TRUE(Parser::TryParseDouble(huge, value));
    EXPECT_EQ(value, std::numeric_limits<double>::infinity());
    ASSERT_TRUE(Parser::TryParseDouble("-" + huge, value));
    EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(Parser::TryParseDouble(tiny, value));
    EXPECT_EQ(value, 0.0);
    float single = 0;
    // 1e50 fits a double but not a float, whose limit is about 3.4e38, so only the float form
    // turns it infinite.
    ASSERT_TRUE(Parser::TryParseFloat("1" + std::string(50, '0'), single));
    EXPECT_EQ(single, std::numeric_limits<float>::infinity());
    // Past every integer range.
    EXPECT_THROW(Parser::ParseLong(huge, 1), std::overflow_error);
}

TEST(ParserIntegerTest, TruncatesAndKeepsEachTypesRange) {
    // Malformed and Range look the same in the Try form: false and 0. They part in the Parse form,
    // where Malformed gives the default and Range throws.
    enum Expect { Value, Malformed, Range };
    struct Case {
        const char* text;
        Expect expect;
        int64_t value;
    };
    // A space is dropped but a comma is a decimal point, so "3 000" is 3000 and "3,000" is 3.
    // Fractions are cut towards zero, -2.9 to -2, and a fraction does not push a value over the
    // limit: 2147483647.9 is still accepted.
    const Case ints[] = {
        {"abc", Malformed, 0},      {"3 000", Value, 3000},        {"3,000", Value, 3},
        {"2,9", Value, 2},          {"-2.9", Value, -2},           {"2147483647", Value, 2147483647},
        {"2147483647.9", Value, 2147483647},                       {"2147483648", Range, 0},
        {"-2147483648", Value, INT32_MIN},                         {"-2147483649", Range, 0},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.text);
        int32_t value = 5;
        EXPECT_EQ(Parser::TryParseInt(c.text, value), c.expect == Value);
        EXPECT_EQ(value, c.value);
        if (c.expect == Range) {
            EXPECT_THROW(Parser::ParseInt(c.text, 7), std::overflow_error);
        } else {
            EXPECT_EQ(Parser::ParseInt(c.text, 7), c.expect == Value ? c.value : 7);
        }
    }

    // Longs are read by way of a double, which near 2^63 cannot tell neighbouring integers apart.
    // The largest int64 rounds up to 2^63 and is out of range, while -2^63 is exact and fits. Just
    // below 2^63 doubles lie 1024 apart, hence the last accepted value.
    const Case longs[] = {
        {"x", Malformed, 0},
        {"-9223372036854775808", Value, INT64_MIN},
        {"9223372036854775807", Range, 0},  // the nearest double is 2^63
        {"9223372036854774784", Value, 9223372036854774784},  // the largest double below 2^63
        {"-9223372036854777856", Range, 0},
    };
    for (const Case& c : longs) {
        SCOPED_TRACE(c.text);
        int64_t value = 5;
        EXPECT_EQ(Parser::TryParseLong(c.text, value), c.expect == Value);
        EXPECT_EQ(value, c.value);
        if (c.expect == Range) {
            EXPECT_THROW(Parser::ParseLong(c.text, 7), std::overflow_error);
        } else {
            EXPECT_EQ(Parser::ParseLong(c.text, 7), c.expect == Value ? c.value : 7);
        }
    }

    // The fraction is cut before the range counts, so -0.5 becomes 0 and 255.9 becomes 255, while
    // -1 and 300 fail.
    const Case bytes[] = {
        {"300", Range, 0}, {"-1", Range, 0}, {"255", Value, 255}, {"255.9", Value, 255},
        {"-0.5", Value, 0}, {"x", Malformed, 0},
    };
    for (const Case& c : bytes) {
        SCOPED_TRACE(c.text);
        uint8_t value = 5;
        EXPECT_EQ(Parser::TryParseByte(c.text, value), c.expect == Value);
        EXPECT_EQ(value, c.value);
        // A byte out of range is the default, not an error.
        EXPECT_EQ(Parser::ParseByte(c.text, 9), c.expect == Value ? c.value : 9);
    }
}

TEST(ParserBoolTest, ReadsEnglishAndRussianSwitches) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // Digits are dropped before the words are compared, so "true1" is true, and "1" or "0" leave
    // nothing to compare. Case does not matter in either language.
    const Case cases[] = {
        {"true", true},        {"FALSE", false},   {"  True \t", true}, {"true1", true},
        {"1", std::nullopt},   {"0", std::nullopt}, {"", std::nullopt}, {"yes", std::nullopt},
        {"истина", true},      {"ИСТИНА", true},    {"Ложь", false},    {"ложь2", false},
        {" истина", std::nullopt},                  // no white space around the Russian words
        {"ложь ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool value = true;
        EXPECT_EQ(Parser::TryParseBool(c.text, value), c.value.has_value());
        EXPECT_EQ(value, c.value.value_or(false));
        // Asked with both defaults, so a failing row shows that the default itself comes back and
        // not a fixed value.
        EXPECT_EQ(Parser::ParseBool(c.text, true), c.value.value_or(true));
        EXPECT_EQ(Parser::ParseBool(c.text, false), c.value.value_or(false));
    }
}

TEST(ParserTimeSpanTest, ReadsDurationsWithAnySeparators) {
    constexpr int64_t S = TimeSpan::TicksPerSecond;
    struct Case {
        const char* text;
        std::optional<int64_t> seconds;
    };
    // Anything that is not a digit separates pieces, and their number decides the units: one is
    // hours, two hours and minutes, three adds seconds, four puts days in front. So "12:30:00.500"
    // is 12 days, 30 hours, 0 minutes and 500 seconds, not half a second. Pieces may pass their
    // usual limit: "1:90" is 60 + 90 minutes. A leading minus negates the whole span.
    const Case cases[] = {
        {"1:30", 90 * 60},
        {"01:02:03", 3723},
        {"2.03:04:05", 2 * 86400 + 3 * 3600 + 4 * 60 + 5},
        {"-0:30", -30 * 60},
        {"1h 30m", 90 * 60},
        {"90", 90 * 3600},
        {"1:90", 150 * 60},
        {"12:30:00.500", 12 * 86400 + 30 * 3600 + 500},
        {"-1:2:3", -3723},
        {"", std::nullopt},
        {"no digits", std::nullopt},
        {"1 2 3 4 5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeSpan value(123);
        EXPECT_EQ(Parser::TryParseTimeSpan(c.text, value), c.seconds.has_value());
        EXPECT_EQ(value.Ticks(), c.seconds.value_or(0) * S);
        // The default is 7 ticks, far less than a second, so it cannot be mistaken for a span read
        // from a row.
        EXPECT_EQ(Parser::ParseTimeSpan(c.text, TimeSpan(7)).Ticks(), c.seconds ? *c.seconds * S : 7);
    }
}

TEST(ParserTimeSpanTest, RangeErrorsFailTheTryFormAndRaiseInTheParseForm) {
    // A piece past 32 bits, and pieces that fit but whose sum passes the span's range.
    const char* piece = "2147483648:00";
    const char* total = "2147483647:0:0:0";
    TimeSpan value(5);
    EXPECT_FALSE(Parser::TryParseTimeSpan(piece, value));
    EXPECT_EQ(value, TimeSpan::Zero());
    EXPECT_FALSE(Parser::TryParseTimeSpan(total, value));
    // The two cases raise unrelated types: overflow_error is a runtime_error and out_of_range a
    // logic_error. A caller that handles both needs both, or std::exception.
    EXPECT_THROW(Parser::ParseTimeSpan(piece, TimeSpan()), std::overflow_error);
    EXPECT_THROW(Parser::ParseTimeSpan(total, TimeSpan()), std::out_of_range);
    // The largest whole number of days the span holds still reads.
    EXPECT_EQ(Parser::ParseTimeSpan("10675199:0:0:0", TimeSpan()).Days(), 10675199);
}

// The values are single bits, so names can be combined, and the 8-bit base type sets the range for
// numeric text.
enum class Tint : uint8_t { None = 0, Red = 1, Green = 2, Blue = 4 };
enum class Offset : int16_t { Low = -5, High = 5 };
// Left unregistered on purpose: the last test needs an enum the registry does not know.
enum class Unlisted { A };

class ParserEnumTest : public ::testing::Test {
protected:
    // Runs once, before the first test of this suite; name lookups depend on these registrations.
    static void SetUpTestSuite() {
        Engine::EnumRegistry::Register<Tint>(
            "ParserTests.Tint", {{"None", Tint::None}, {"Red", Tint::Red}, {"Green", Tint::Green}, {"Blue", Tint::Blue}});
        Engine::EnumRegistry::Register<Offset>("ParserTests.Offset", {{"Low", Offset::Low}, {"High", Offset::High}});
    }
};

TEST_F(ParserEnumTest, ReadsNamesInAnyCaseCombinedNamesAndNumbers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Names are joined by OR: red, blue is 1 | 4 = 5. A number need not match a member, so 9 and
    // 200 pass, but it must fit the base type: 256 and -1 fail. An empty name between or after
    // commas fails the whole text.
    const Case tints[] = {
        {"red", 1},          {"GREEN", 2},          {" Blue ", 4},      {"red, blue", 5},
        {"Red,Green,Blue", 7}, {"3", 3},            {"+200", 200},      {" 9 ", 9},
        {"255", 255},        {"256", std::nullopt}, {"-1", std::nullopt}, {"-0", 0},
        {"purple", std::nullopt}, {"red,", std::nullopt}, {"red,,blue", std::nullopt},
        {"", std::nullopt},  {"  ", std::nullopt},  {"1.5", std::nullopt}, {"5 red", std::nullopt},
    };
    for (const Case& c : tints) {
        SCOPED_TRACE(c.text);
        Tint value = Tint::Blue;
        EXPECT_EQ(Parser::TryParseEnum(c.text, value), c.value.has_value());
        EXPECT_EQ(static_cast<int>(value), c.value.value_or(0));
        EXPECT_EQ(static_cast<int>(Parser::ParseEnum(c.text, Tint::Green)), c.value.value_or(2));
    }

    Offset offset = Offset::High;
    EXPECT_TRUE(Parser::TryParseEnum("low", offset));
    EXPECT_EQ(offset, Offset::Low);
    // The lowest int16 value is accepted and 32768, one past the highest, is not, so a signed base
    // type has its own range.
    EXPECT_TRUE(Parser::TryParseEnum("-32768", offset));
    EXPECT_EQ(static_cast<int>(offset), -32768);
    EXPECT_FALSE(Parser::TryParseEnum("32768", offset));
}

TEST_F(ParserEnumTest, AnUnregisteredEnumerationIsAProgrammingError) {
    Unlisted value{};
    // Even the Try form throws here, since false would make a missing registration look like bad
    // text.
    EXPECT_THROW(Parser::TryParseEnum("A", value), std::logic_error);
}

}  // namespace
