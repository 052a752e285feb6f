/*
 * Turns calendar fields into a count of ticks and back. The constructor checks the fields and sums
 * whole days plus time of day; the calendar getters divide the ticks down to days and let
 * SplitDays rebuild the date on each call, as nothing is cached. Add is the range-checked way to
 * move a date, and the Unix conversions shift by the epoch's ticks. The From functions of TimeSpan
 * share one rounding and overflow check.
 */
#include "Engine/Time/DateTime.h"

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Entry m - 1 is the number of days before month m and entry m the number up to its end, so their
// difference is the month's length and the last entry the year's.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

TimeSpan Interval(double value, double scale) {
    double ms = value * scale;
    // Halves round away from zero: -2.5 ms becomes ceil(-3.0) = -3 ms, or -30,000 ticks.
    double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
    double ticks = rounded * TimeSpan::TicksPerMillisecond;
    // Written as a negated range test so that NaN, which fails both comparisons, also throws. The
    // limit is the largest double below 2^63, which keeps the cast to int64_t in range.
    if (!(ticks <= 9.2233720368547748e18 && ticks >= -9.2233720368547748e18)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Days since 0001-01-01 split into year, month, day (the proleptic Gregorian calendar).
void SplitDays(int64_t days, int& year, int& month, int& day, int& dayOfYear) {
    int64_t n = days;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle would otherwise count as a fifth century. For 2000-12-31,
    // days is 730484: n is 146096, 146096 / 36524 is 4 and is held at 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // Likewise, the last day of a leap year at the end of a four-year group gives 1460 / 365 = 4.
    // Held at 3, n stays 365, which is day 366 of that year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    dayOfYear = static_cast<int>(n) + 1;
    const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    while (n >= table[m]) ++m;
    month = m;
    day = static_cast<int>(n - table[m - 1]) + 1;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    // The month is tested before DaysInMonth is called, so a bad month ends the test here and
    // raises this error, not that function's own.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t y = year - 1;
    // The three quotients count the leap days of the years already completed. For 1970-01-01, y is
    // 1969: 718685 + 492 - 19 + 4 = 719162 days, which makes UnixEpochTicks.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    _ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).Add(TimeSpan(seconds * TimeSpan::TicksPerSecond));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).Add(TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond));
}

int DateTime::Year() const {
    int y, m, d, doy;
    SplitDays(_ticks / TimeSpan::TicksPerDay, y, m, d, doy);
    return y;
}
int DateTime::Month() const {
    int y, m, d, doy;
    SplitDays(_ticks / TimeSpan::TicksPerDay, y, m, d, doy);
    return m;
}
int DateTime::Day() const {
    int y, m, d, doy;
    SplitDays(_ticks / TimeSpan::TicksPerDay, y, m, d, doy);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d, doy;
    SplitDays(_ticks / TimeSpan::TicksPerDay, y, m, d, doy);
    return doy;
}
// Day 0, 0001-01-01, is a Monday, hence the 1 added. For 1970-01-01, 719163 % 7 is 4, Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }

int64_t DateTime::ToUnixSeconds() const {
    int64_t seconds = _ticks / TimeSpan::TicksPerSecond;
    // Each side is divided before subtracting, so moments before the epoch round down: half a
    // second before it gives -1, not 0.
    return seconds - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return _ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Add(TimeSpan span) const {
    int64_t t = _ticks;
    int64_t d = span.Ticks();
    // For a positive span the limit is compared with the room left before the sum is formed, so
    // even a huge span throws instead of wrapping round.
    if ((d > 0 && t > MaxTicks - d) || (d < 0 && t < MinTicks - d)) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(t + d, _kind);
}

}  // namespace Engine
