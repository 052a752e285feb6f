/*
 * Turns spans into timer texts and cuts them to whole seconds, working on ticks where whole units
 * matter. The plain timer text comes from the engine's formatter; the short format pads its own
 * numbers.
 */
#include "Scripts/Extensions/TimeSpanExtensions.h"

#include <cstdint>
#include <cstdlib>

#include "Engine/Time/TimeSpanText.h"

namespace Geartide {
namespace {

// The platform's "00" pattern: at least two digits, a minus sign before them for negatives.
std::string TwoDigits(int64_t value) {
    // The sign is put back after padding, so -5 gives "-05" and not "-5"; 123 stays "123".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string TimeSpanExtensions::ToTimerText(Engine::TimeSpan span) { return Engine::TimeSpanText::Constant(span); }

std::string TimeSpanExtensions::ToTimerText(Engine::TimeSpan span, const std::string& insteadZero) {
    return span <= Engine::TimeSpan::Zero() ? insteadZero : ToTimerText(span);
}

std::string TimeSpanExtensions::ToTimerText(Engine::TimeSpan span, int) { return ToTimerText(span); }

std::string TimeSpanExtensions::LocalizedTimeFormat(Engine::TimeSpan span) {
    // Counted from all ticks, so days run into the hours. At 1:59:59 the seconds are dropped: "01H
    // 59M".
    const int64_t wholeHours = span.Ticks() / Engine::TimeSpan::TicksPerHour;
    if (wholeHours <= 0) return TwoDigits(span.Minutes()) + "M " + TwoDigits(span.Seconds()) + "S";
    return TwoDigits(wholeHours) + "H " + TwoDigits(span.Minutes()) + "M";
}

Engine::TimeSpan TimeSpanExtensions::TrimMilliseconds(Engine::TimeSpan span) {
    // The C++ remainder takes the sign of the span: -1.5 s minus -0.5 s gives -1 s.
    return Engine::TimeSpan(span.Ticks() - span.Ticks() % Engine::TimeSpan::TicksPerSecond);
}

}  // namespace Geartide
