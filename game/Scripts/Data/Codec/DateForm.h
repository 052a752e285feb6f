#pragma once

#include <cstdint>

#include "Engine/Time/DateTime.h"

namespace Geartide::Data::Codec {

// How a date is saved: a count of units since 1970-01-01 00:00 on the date's own clock, in the
// coarsest unit that divides it exactly; the smallest and largest dates have a scale of their own.
struct DateForm {
    enum Scale : int32_t { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Milliseconds = 4, Ticks = 5, MinMax = 15 };

    int64_t Count = 0;
    int32_t ScaleValue = Days;

    static DateForm From(Engine::DateTime value);
    // The date of unspecified kind; an unknown scale or a date out of range throws DecodeError.
    Engine::DateTime ToDateTime() const;
};

}  // namespace Geartide::Data::Codec
