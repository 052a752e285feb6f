/*
 * Checks that dates, spans and the clock agree on one tick scale of 10,000 ticks to a millisecond.
 * Calendar fields go to ticks and back, and impossible dates or results outside the range throw.
 * The clock test freezes static clock state, so it has to release it at the end.
 */
#include <gtest/gtest.h>

#include "Engine/Time/Clock.h"
#include "Engine/Time/DateTime.h"

using namespace Engine;

TEST(DateTime, CalendarFieldsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s, ms, dayOfWeek;
    };
    // The rows take in both ends of the range and a leap day; Sunday counts as 0.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},         {1970, 1, 1, 0, 0, 0, 0, 4},     {2000, 2, 29, 23, 59, 59, 999, 2},
        {2026, 12, 27, 12, 49, 55, 0, 0}, {9999, 12, 31, 23, 59, 59, 999, 5},
    };
    for (auto& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        DateTime back(t.Ticks());
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // The last millisecond still has 9,999 ticks after its first one.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
}

TEST(DateTime, RejectsDatesThatDoNotExistAndArithmeticOutOfRange) {
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2025, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
}

TEST(DateTime, UnixSecondsAndSpans) {
    auto t = DateTime::FromUnixSeconds(1'800'000'000);
    EXPECT_EQ(t.ToUnixSeconds(), 1'800'000'000);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);  // rounds to whole milliseconds
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
}

TEST(Clock, LocalTimeUsesTheFixedOffset) {
    Clock::SetUtcNow(DateTime(2026, 6, 1, 22, 30, 0, 0, DateTimeKind::Utc));
    // Three arguments mean hours, minutes and seconds; five start with days. 22:30 plus 3 hours is
    // 01:30 on the next day, so Today differs from the UTC date.
    Clock::SetLocalOffset(TimeSpan(3, 0, 0));
    EXPECT_EQ(Clock::Now(), DateTime(2026, 6, 2, 1, 30, 0));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::Today(), DateTime(2026, 6, 2));
    EXPECT_EQ(Clock::ToUtc(Clock::Now()), Clock::UtcNow());
    Clock::Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 6, 1, 23, 0, 0));
    // Zone and frozen time are static and would otherwise carry over into later tests.
    Clock::UseMachineZone();
    Clock::Unfreeze();
}
