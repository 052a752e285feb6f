/*
 * Holds the two value types of time: a signed span and a moment, both a single count of 100 ns
 * ticks. Subtracting two moments gives a span, and adding a span to a moment goes through the
 * range-checked Add. The small accessors divide the ticks on each call; the calendar getters and
 * the conversions from double live in the source file. Both types are immutable but for the span's
 * compound operators and assignment, so the other operations return new values.
 */
#pragma once

#include <cstdint>
#include <compare>

namespace Engine {

// A span of time in 100 ns ticks, like the platform the game was written for.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Parts are summed as 64-bit ticks without limits on each, so (0, 90, 0) is one and a half
    // hours.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // With four or five numbers the first is days, while with three it is hours: adding one
    // argument shifts the meaning of the others.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    // Rounds to the nearest millisecond like the platform does.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // The part getters below truncate toward zero and keep the sign: for minus 90 minutes, Hours
    // is -1 and Minutes is -30. The Total getters give the whole span in one unit, here TotalHours
    // -1.5.
    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // The span operators are plain 64-bit arithmetic with no range check, unlike DateTime::Add, so
    // the caller must keep results within int64_t.
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) { _ticks += o._ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { _ticks -= o._ticks; return *this; }
    // Being defaulted, this also supplies the equality operator.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

// The kind is only a label on the ticks. Clock's conversions read it to decide whether to shift;
// comparisons and differences do not look at it.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A moment in 100 ns ticks since 0001-01-01 00:00, with a kind.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    // The last tick of 9999-12-31, one less than 3,652,059 days of ticks.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Takes the ticks as given, with no check against MinTicks and MaxTicks; the constructor from
    // calendar fields and Add are the ones that throw.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {}
    // Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    // 0 = Sunday, like the platform's DayOfWeek.
    int DayOfWeek() const;
    // The time-of-day getters need no calendar, since each day has exactly TicksPerDay ticks and
    // tick 0 is a midnight.
    constexpr int Hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    constexpr int Minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    constexpr int Second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    constexpr int Millisecond() const {
        return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000);
    }
    // Cuts back to midnight of the same day and keeps the kind, so a local date stays local.
    constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    // Changes the label and leaves the ticks alone. To move a moment between zones use
    // Clock::ToLocal or Clock::ToUtc, which also apply the offset.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    // Throws std::out_of_range when the result leaves the representable range.
    DateTime Add(TimeSpan span) const;
    // The amount is rounded to whole milliseconds first, so adding 0.0004 seconds changes nothing.
    // For finer steps pass a TimeSpan of ticks to Add.
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    // A day here is a fixed 24 hours, and fractions are allowed: 0.5 adds twelve hours.
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    // Kinds are ignored, so the difference between a local and a UTC moment includes the zone
    // offset. Convert both to one kind first.
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(_ticks - o._ticks); }
    // Comparisons ignore the kind, like the platform.
    constexpr bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    // Equality is spelled out above because a three-way comparison that is not defaulted does not
    // provide it.
    constexpr auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
