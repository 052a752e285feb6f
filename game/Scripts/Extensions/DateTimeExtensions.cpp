/*
 * Cuts a moment to whole milliseconds removed and reads strict clock text into a time span. The
 * parser checks the layout first, then the digits and ranges, and throws the same error for either
 * failure.
 */
#include "Scripts/Extensions/DateTimeExtensions.h"

#include <stdexcept>
#include <string>

namespace Geartide {

Engine::DateTime DateTimeExtensions::TrimMilliseconds(Engine::DateTime moment) {
    // A moment 123.4 ms past the second loses 123 ms and keeps the 0.4.
    return Engine::DateTime(moment.Ticks() - moment.Millisecond() * Engine::TimeSpan::TicksPerMillisecond,
                            moment.Kind());
}

namespace {

// Two digits at the position, or -1.
int TwoDigits(std::string_view text, std::size_t at) {
    // Reads at and at + 1 unchecked; the caller's length test has to come first.
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

Engine::TimeSpan DateTimeExtensions::ParseExactTimeOfDay(std::string_view text) {
    const auto fail = [&] {
        return std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid time of day (HH:mm:ss).");
    };
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') throw fail();
    const int hours = TwoDigits(text, 0), minutes = TwoDigits(text, 3), seconds = TwoDigits(text, 6);
    // The lower bounds also catch the -1 of a non-digit, as in "1a:00:00"; "24:00:00" fails the
    // upper one.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) throw fail();
    return Engine::TimeSpan::FromTicks(hours * Engine::TimeSpan::TicksPerHour + minutes * Engine::TimeSpan::TicksPerMinute +
                                       seconds * Engine::TimeSpan::TicksPerSecond);
}

}  // namespace Geartide
