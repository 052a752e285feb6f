#pragma once

#include <cstdint>
#include <string>

namespace Geartide {

// Rounding, remapping and the short number text of counters and prices.
class MathExtensions {
public:
    MathExtensions() = delete;

    // Below 1000 the plain integer; from there one decimal and the suffix k, M or B, with the
    // current culture's decimal separator (1500 is "1.5k"). The unit comes from the unrounded
    // value, so a value that rounds up to 1000.0 of a unit keeps it (999999 is "1000.0k").
    static std::string ToShortString(int32_t value);
    // The platform's "0.#": at most one decimal, none when it is zero, with the current culture's
    // decimal separator (1.5 is "1.5", 3 is "3", 2.25 is "2.3").
    static std::string ToOneDecimalText(float value);
    // The platform's default text of a single: the shortest text that reads back as the same
    // number, with the current culture's decimal separator (2.5 is "2.5").
    static std::string ToGeneralText(float value);

    // precision >= 0: to that many decimal places, halves to even; throws std::out_of_range above 15.
    // precision < 0: to a multiple of 10^-precision, halves up (toward zero below -p/2).
    // Throws std::out_of_range for precision -10 or less (the power of ten leaves the integer range).
    static double Round(float value, int precision);
    // To a multiple of 10^|precision|, halves up, the sum wrapping like the platform's integers.
    // Throws std::out_of_range for |precision| of 10 or more.
    static int32_t Round(int32_t value, int precision);

    // The multiple of step nearest to value, halves to even.
    static float RoundTo(float value, float step);
    // Throws std::invalid_argument for a zero step and std::out_of_range when the rounded quotient
    // is no 32-bit integer.
    static int32_t RoundTo(int32_t value, int32_t step);

    // value from [from1, to1] mapped linearly onto [from2, to2], not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
};

}  // namespace Geartide
