#pragma once

#include <string>

#include "Engine/Time/DateTime.h"

namespace Geartide {

// Timer texts and whole-second spans.
class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    // The platform's constant span text: [-][d.]hh:mm:ss[.fffffff].
    static std::string ToTimerText(Engine::TimeSpan span);
    // insteadZero when the span is zero or negative.
    static std::string ToTimerText(Engine::TimeSpan span, const std::string& insteadZero);
    // The count of units does not shorten the text yet: the same text as ToTimerText(span).
    static std::string ToTimerText(Engine::TimeSpan span, int unitsCount);

    // "{0:00}H {1:00}M" with the whole hours and the minutes when there is at least one whole
    // hour (26 h is "26H 00M"), else "{0:00}M {1:00}S" with the minutes and seconds.
    static std::string LocalizedTimeFormat(Engine::TimeSpan span);

    // The span without its part below one second (toward zero for negative spans).
    static Engine::TimeSpan TrimMilliseconds(Engine::TimeSpan span);
};

}  // namespace Geartide
