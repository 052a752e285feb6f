/*
 * Pins down the exact texts and numbers that the number, time span, date and operator helpers
 * return, mostly through tables of input and expected result. The rounding cases matter most,
 * because the helpers treat halves differently: some go to the even neighbour, others add half a
 * step and cut. Time values are counted in ticks of 100 ns, which is why some expectations differ
 * by single ticks. The separator test changes shared culture state and restores it before it ends.
 */
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Culture.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Extensions/DateTimeExtensions.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/StringExtensions.h"
#include "Scripts/Extensions/TimeSpanExtensions.h"

namespace Geartide {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Values below 1000, including all the negative ones here, are written as plain digits; from 1000
// on the text has one decimal and a unit letter. 1250 is 1.25 thousand and reads 1.3k, so a half
// goes up.
TEST(MathExtensions, ToShortString) {
    struct Case {
        int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-42, "-42"},
        {-5000, "-5000"},
        {INT32_MIN, "-2147483648"},
        {1000, "1.0k"},
        {1250, "1.3k"},
        {1500, "1.5k"},
        // 1.05f is stored just below 1.05; the platform's pattern first cuts it to seven digits.
        {1050, "1.1k"},
        {999949, "999.9k"},
        // The unit is chosen from the unrounded value: just below the next unit reads 1000.0.
        {999950, "1000.0k"},
        {999999, "1000.0k"},
        {1000000, "1.0M"},
        {1234567, "1.2M"},
        {999999999, "1000.0M"},
        {1000000000, "1.0B"},
        {2147483647, "2.1B"},
    };
    for (const Case& c : cases) EXPECT_EQ(MathExtensions::ToShortString(c.value), c.text) << c.value;
}

TEST(MathExtensions, ToShortStringUsesTheCurrentCulturesSeparator) {
    Engine::Culture::SetDecimalSeparator(",");
    EXPECT_EQ(MathExtensions::ToShortString(1500), "1,5k");
    // No decimal part is written below 1000, so the separator has no effect on this text.
    EXPECT_EQ(MathExtensions::ToShortString(999), "999");
    Engine::Culture::UseInvariant();
}

// With a precision of 0 or more, halves go to the even digit: 2.5 gives 2 and 3.5 gives 4. A
// negative precision rounds to tens, hundreds and so on by adding half a step and cutting toward
// zero: 1250 at -2 is 1300 / 100 = 13, so 1300, while -1234 is -1184 / 100, cut to -11, so -1100.
TEST(MathExtensions, RoundFloat) {
    struct Case {
        float value;
        int precision;
        double result;
    };
    const Case cases[] = {
        {1.25f, 1, 1.2},       {1.35f, 1, 1.4},      {2.5f, 0, 2},         {3.5f, 0, 4},         {-2.5f, 0, -2},
        {1.005f, 2, 1.0},      {0.125f, 2, 0.12},    {1250, -2, 1300},     {1249, -2, 1200},     {-1234, -2, -1100},
        {-1250, -2, -1200},    {15, -1, 20},         {5, -1, 10},          {123456, -3, 123000}, {1e17f, 3, 1e17f},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MathExtensions::Round(c.value, c.precision), c.result) << c.value << " at " << c.precision;
    // The whole message is compared, so both its wording and the parameter name are fixed by this
    // test.
    try {
        MathExtensions::Round(1.5f, 16);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
    }
    EXPECT_DOUBLE_EQ(MathExtensions::Round(1.5f, 15), 1.5);
    EXPECT_THROW(MathExtensions::Round(1.5f, -10), std::out_of_range);
    // -9 is the lowest precision accepted here, as -10 throws: 1.5e9 plus half of 1e9 is 2e9,
    // exactly two steps.
    EXPECT_DOUBLE_EQ(MathExtensions::Round(1.5e9f, -9), 2e9);
}

// The sign of the precision does not matter for integers: 2 and -2 both round 1250 to hundreds.
// Half a step is added before an integer division, so 5 becomes 10 / 10 = 1 step, while 4 becomes
// 9 / 10 = 0 steps.
TEST(MathExtensions, RoundInteger) {
    struct Case {
        int32_t value;
        int precision;
        int32_t result;
    };
    const Case cases[] = {
        {1250, 2, 1300},  {1249, 2, 1200},  {-1234, 2, -1100}, {-1250, 2, -1200}, {1250, -2, 1300},
        {7, 0, 7},        {-7, 0, -7},      {5, 1, 10},        {4, 1, 0},
        // The sum wraps: INT32_MAX + 5 is negative before the division.
        {INT32_MAX, 1, -2147483640},
    };
    for (const Case& c : cases) EXPECT_EQ(MathExtensions::Round(c.value, c.precision), c.result) << c.value;
    EXPECT_THROW(MathExtensions::Round(1, 10), std::out_of_range);
    // INT_MIN has no positive counterpart in an int, so it needs an error of its own kind of care
    // when the sign is dropped.
    EXPECT_THROW(MathExtensions::Round(1, INT_MIN), std::out_of_range);
}

TEST(MathExtensions, RoundToAndRemap) {
    // Halves go to the even multiple: 25 is 2.5 steps and gives 2, while 35 is 3.5 steps and gives
    // 4.
    EXPECT_EQ(MathExtensions::RoundTo(25, 10), 20);
    EXPECT_EQ(MathExtensions::RoundTo(35, 10), 40);
    EXPECT_EQ(MathExtensions::RoundTo(26, 10), 30);
    EXPECT_EQ(MathExtensions::RoundTo(-26, 10), -30);
    // A negative step works too: 7 / -5 is -1.4, rounded to -1, and -1 times -5 is 5.
    EXPECT_EQ(MathExtensions::RoundTo(7, -5), 5);
    EXPECT_THROW(MathExtensions::RoundTo(7, 0), std::invalid_argument);
    EXPECT_THROW(MathExtensions::RoundTo(INT32_MAX, 1), std::out_of_range);
    EXPECT_FLOAT_EQ(MathExtensions::RoundTo(0.75f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(MathExtensions::RoundTo(1.25f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(MathExtensions::RoundTo(2.6f, 1.0f), 3.0f);

    EXPECT_FLOAT_EQ(MathExtensions::Remap(5, 0, 10, 0, 100), 50);
    // The result is not clamped to the target range: 15 lies 1.5 times along 0 to 10 and so gives
    // 150.
    EXPECT_FLOAT_EQ(MathExtensions::Remap(15, 0, 10, 0, 100), 150);
    // The target range may run downward: 2 is a fifth of the way from 100 to 0, which is 80.
    EXPECT_FLOAT_EQ(MathExtensions::Remap(2, 0, 10, 100, 0), 80);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(-1, 0, 2, 10, 20), 5);
}

// Days and the seven-digit fraction appear when they are not zero. A TimeSpan built from a single
// number counts ticks, so TimeSpan(1) is one unit in the last digit.
TEST(TimeSpanExtensions, ToTimerText) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 1, 2, 3), "1.01:02:03"},
        {TimeSpan::FromMilliseconds(5500), "00:00:05.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::Zero(), "00:00:00"},
        {-TimeSpan::FromMilliseconds(1500), "-00:00:01.5000000"},
        {TimeSpan(12, 0, 0, 0), "12.00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanExtensions::ToTimerText(c.span), c.text);
        // The numeric second argument leaves the text as it was in all these cases.
        EXPECT_EQ(TimeSpanExtensions::ToTimerText(c.span, 2), c.text);
    }
    // A text as second argument replaces the timer once the span is zero or negative, even by a
    // single tick.
    EXPECT_EQ(TimeSpanExtensions::ToTimerText(TimeSpan::Zero(), "Ready"), "Ready");
    EXPECT_EQ(TimeSpanExtensions::ToTimerText(TimeSpan(-1), "Ready"), "Ready");
    EXPECT_EQ(TimeSpanExtensions::ToTimerText(TimeSpan(0, 0, 5), "Ready"), "00:00:05");
}

// Spans from one hour up show hours and minutes, shorter positive ones minutes and seconds.
// Smaller parts are cut, not rounded, so 999 ms reads as zero seconds.
TEST(TimeSpanExtensions, LocalizedTimeFormat) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(0, 0, 59), "00M 59S"},
        {TimeSpan(3, 7, 0), "03H 07M"},
        {TimeSpan(0, 59, 59), "59M 59S"},
        {TimeSpan(1, 0, 0), "01H 00M"},
        {TimeSpan::Zero(), "00M 00S"},
        {TimeSpan::FromMilliseconds(999), "00M 00S"},
        // Whole hours past a day.
        {TimeSpan(1, 2, 5, 0), "26H 05M"},
        {TimeSpan(1, 0, 0, 0), "24H 00M"},
        {TimeSpan(5, 0, 30, 0), "120H 30M"},
        {-TimeSpan(0, 1, 30), "-01M -30S"},
        {-TimeSpan(2, 5, 0), "-05M 00S"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeSpanExtensions::LocalizedTimeFormat(c.span), c.text) << c.text;
}

TEST(TimeSpanExtensions, TrimMillisecondsDropsThePartBelowASecondTowardZero) {
    EXPECT_EQ(TimeSpanExtensions::TrimMilliseconds(-TimeSpan::FromMilliseconds(1500)), -TimeSpan::FromSeconds(1));
    // The seven extra ticks lie below a millisecond and are dropped as well, so a whole second is
    // left.
    EXPECT_EQ(TimeSpanExtensions::TrimMilliseconds(TimeSpan::FromMilliseconds(1999) + TimeSpan(7)), TimeSpan::FromSeconds(1));
    EXPECT_EQ(TimeSpanExtensions::TrimMilliseconds(TimeSpan(2, 3, 4, 5, 6)), TimeSpan(2, 3, 4, 5));
    // The smallest span ends in .4775808 s; cutting toward zero therefore adds that many ticks.
    EXPECT_EQ(TimeSpanExtensions::TrimMilliseconds(TimeSpan::MinValue()).Ticks(),
              TimeSpan::MinValue().Ticks() + 4775808);
}

// Unlike the TimeSpan version, this removes the millisecond component alone, so the 42 ticks added
// below survive.
TEST(DateTimeExtensions, TrimMillisecondsKeepsTheKindAndTheTicksBelowAMillisecond) {
    const DateTime moment = DateTime(2026, 1, 15, 12, 30, 45, 678, Engine::DateTimeKind::Local) + TimeSpan(42);
    const DateTime trimmed = DateTimeExtensions::TrimMilliseconds(moment);
    EXPECT_EQ(trimmed, DateTime(2026, 1, 15, 12, 30, 45, 0) + TimeSpan(42));
    // The comparison above passes although its right side was built without a kind, so the kind
    // has to be checked separately.
    EXPECT_EQ(trimmed.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(DateTimeExtensions::TrimMilliseconds(DateTime::MinValue()), DateTime::MinValue());
    // The largest date has 999 in its millisecond part at 10000 ticks each; the 9999 ticks below
    // that remain.
    EXPECT_EQ(DateTimeExtensions::TrimMilliseconds(DateTime::MaxValue()).Ticks(), DateTime::MaxTicks - 999 * 10000);
}

// Spaces, tabs and line breaks around the operator are ignored, and so are the multi-byte UTF-8
// spaces in the last case.
TEST(StringExtensions, OperatorComparesByTheTrimmedOperatorText) {
    struct Case {
        const char* op;
        int a;
        int b;
        bool result;
    };
    const Case cases[] = {
        {"<", 2, 3, true},    {"<", 3, 3, false},  {">", 4, 3, true},   {">", 3, 3, false},
        {"<=", 3, 3, true},   {"<=", 4, 3, false}, {">=", 3, 3, true},  {">=", 2, 3, false},
        {"==", 3, 3, true},   {"==", 3, 4, false}, {"!=", 3, 4, true},  {"!=", 3, 3, false},
        {"  <= ", 3, 3, true}, {"\t>=\n", 5, 5, true}, {"\xC2\xA0<\xE3\x80\x80", 1, 2, true},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtensions::Operator(c.op, c.a, c.b), c.result) << c.op;
    // The operands may differ in type, here a double and an int.
    EXPECT_TRUE(StringExtensions::Operator(">", 2.5, 2));
    EXPECT_TRUE(StringExtensions::Operator("==", std::string("abc"), std::string("abc")));
}

TEST(StringExtensions, OperatorRejectsOtherTextsWithTheTextAsGiven) {
    // Trimming works on the ends alone, so "< =" with its inner space is refused. The last text is
    // an incomplete UTF-8 sequence, which must be refused like any other.
    for (const char* op : {"=", " =< ", "LT", "", "< =", "\xC2"}) {
        try {
            StringExtensions::Operator(op, 3, 3);
            FAIL() << "no error for '" << op << "'";
        } catch (const std::invalid_argument& e) {
            // The message repeats the text untrimmed, so the spaces around " =< " have to show up
            // in it.
            EXPECT_EQ(std::string(e.what()), std::string("Invalid comparison operator: ") + op);
        }
    }
}

}  // namespace
}  // namespace Geartide
