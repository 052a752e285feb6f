/*
 * Converts dates to the saved pair of count and scale and back. A pair made by From gives the same
 * ticks again in ToDateTime, which also has to reject pairs that From would not make.
 */
#include "Scripts/Data/Codec/DateForm.h"

#include <limits>
#include <string>

#include "Scripts/Data/Codec/CodecErrors.h"

namespace Geartide::Data::Codec {

using Engine::DateTime;
using Engine::TimeSpan;

namespace {
// Gives 0 for a scale without a unit, which ToDateTime uses to detect an unknown one.
constexpr int64_t UnitTicks(int32_t scale) {
    switch (scale) {
        case DateForm::Days:
            return TimeSpan::TicksPerDay;
        case DateForm::Hours:
            return TimeSpan::TicksPerHour;
        case DateForm::Minutes:
            return TimeSpan::TicksPerMinute;
        case DateForm::Seconds:
            return TimeSpan::TicksPerSecond;
        case DateForm::Milliseconds:
            return TimeSpan::TicksPerMillisecond;
        case DateForm::Ticks:
            return 1;
        default:
            return 0;
    }
}
}  // namespace

DateForm DateForm::From(DateTime value) {
    if (value.Ticks() == DateTime::MaxTicks) return {1, MinMax};
    if (value.Ticks() == DateTime::MinTicks) return {-1, MinMax};
    int64_t ticks = value.Ticks() - DateTime::UnixEpochTicks;
    // Runs from coarse to fine, so the first exact unit wins: 01:30 on 1970-01-01 is not a whole
    // number of hours and becomes 90 minutes. Dates before 1970 get negative counts.
    for (int32_t scale : {Days, Hours, Minutes, Seconds, Milliseconds}) {
        int64_t unit = UnitTicks(scale);
        if (ticks % unit == 0) return {ticks / unit, scale};
    }
    return {ticks, Ticks};
}

DateTime DateForm::ToDateTime() const {
    // Handled before the unit lookup, since this scale has no unit and would be reported as
    // unknown.
    if (ScaleValue == MinMax) {
        if (Count == 1) return DateTime::MaxValue();
        if (Count == -1) return DateTime::MinValue();
        throw DecodeError("Unknown min/max date value " + std::to_string(Count) + ".");
    }
    int64_t unit = UnitTicks(ScaleValue);
    if (unit == 0) throw DecodeError("Unknown date scale " + std::to_string(ScaleValue) + ".");
    // A count out of range must not overflow.
    int64_t ticks = 0;
    if (__builtin_mul_overflow(Count, unit, &ticks) ||
        __builtin_add_overflow(ticks, DateTime::UnixEpochTicks, &ticks) || ticks < DateTime::MinTicks ||
        ticks > DateTime::MaxTicks)
        throw DecodeError("A saved date is out of range (" + std::to_string(Count) + " in scale " +
                          std::to_string(ScaleValue) + ").");
    return DateTime(ticks);
}

}  // namespace Geartide::Data::Codec
