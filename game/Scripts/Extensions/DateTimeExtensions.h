#pragma once

#include <string_view>

#include "Engine/Time/DateTime.h"

namespace Geartide {

class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    // The moment minus its millisecond component; the kind and the ticks below a millisecond stay.
    static Engine::DateTime TrimMilliseconds(Engine::DateTime moment);
    // A time of day in the exact form "HH:mm:ss" (24-hour clock, two digits each). Anything else
    // throws std::invalid_argument naming the text.
    static Engine::TimeSpan ParseExactTimeOfDay(std::string_view text);
};

}  // namespace Geartide
