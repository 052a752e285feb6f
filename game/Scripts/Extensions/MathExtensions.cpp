/*
 * Rounds numbers, maps ranges and writes short number text. ToShortString and ToOneDecimalText
 * both get their digits from PatternTenths as a count of tenths, then split it by 10 around the
 * culture's separator. The integer overloads of Round and RoundTo compute in 64 bits and pass the
 * result through Wrap, so overflow wraps around instead of being undefined.
 */
#include "Scripts/Extensions/MathExtensions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Engine/Core/Culture.h"

namespace Geartide {
namespace {

constexpr std::array<int32_t, 10> kPowersOfTen = {1,      10,      100,      1000,      10000,
                                                  100000, 1000000, 10000000, 100000000, 1000000000};

// Tenths of a non-negative single as the platform's "#0.0" pattern writes them: the single is
// first cut to seven significant digits, then rounded to one decimal with halves away from zero.
// So 1.05f (stored as 1.0499999523) gives 11 tenths.
int64_t PatternTenths(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));  // d.dddddde±xx
    int digits[7];
    digits[0] = buffer[0] - '0';
    for (int i = 1; i < 7; ++i) digits[i] = buffer[i + 1] - '0';
    // The layout is fixed for a non-negative value: a digit, the point, six digits, the e at index
    // 8 and the signed exponent from index 9.
    const int exponent = std::atoi(buffer + 9);
    // The digits that reach the tenths place: the integer digits and one more.
    const int kept = exponent + 2;
    int64_t tenths = 0;
    for (int i = 0; i < kept; ++i) tenths = tenths * 10 + (i < 7 ? digits[i] : 0);
    // The first dropped digit decides the rounding. For 0.05 the exponent is -2, so kept is 0, the
    // leading 5 is that digit and the result is 1 tenth. With a negative kept the value is below
    // 0.01 and stays 0.
    if (kept >= 0 && kept < 7 && digits[kept] >= 5) ++tenths;
    return tenths;
}

struct Unit {
    int32_t divisor;
    char suffix;
};
// ToShortString picks entries by index, so the order k, M, B must stay.
constexpr std::array<Unit, 3> kUnits = {{{1000, 'k'}, {1000000, 'M'}, {1000000000, 'B'}}};

// Keeps the low 32 bits: 2147483648 becomes -2147483648.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace

std::string MathExtensions::ToShortString(int32_t value) {
    // Negative values leave here too, so -5000 reads "-5000" without a suffix.
    if (value < 1000) return std::to_string(value);
    // The unit comes from the unrounded value: 999999 reads "1000.0k".
    const std::size_t unit = value >= 1000000000 ? 2 : value >= 1000000 ? 1 : 0;
    // 1250 gives 1.25, then 13 tenths, and reads "1.3k".
    const int64_t tenths = PatternTenths(static_cast<float>(value) / static_cast<float>(kUnits[unit].divisor));
    return std::to_string(tenths / 10) + Engine::Culture::DecimalSeparator() + std::to_string(tenths % 10) +
           kUnits[unit].suffix;
}

std::string MathExtensions::ToOneDecimalText(float value) {
    // PatternTenths expects no sign, so the minus is added separately, and only if something is
    // left after rounding: -0.04 reads "0".
    const int64_t tenths = PatternTenths(std::fabs(value));
    std::string text = value < 0 && tenths != 0 ? "-" : "";
    text += std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += Engine::Culture::DecimalSeparator() + std::to_string(tenths % 10);
    return text;
}

std::string MathExtensions::ToGeneralText(float value) {
    char buffer[32];
    // to_chars writes no terminator, so the string is built from the returned end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, Engine::Culture::DecimalSeparator());
    return text;
}

double MathExtensions::Round(float value, int precision) {
    if (precision > 15) {
        throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
    }
    if (precision >= 0) {
        double v = value;
        // Beyond this a double has no fraction left to round.
        if (std::abs(v) < 1e16) {
            const double scale = std::pow(10.0, precision);
            // In the default rounding mode halves go to even: 0.125 to two places is 12.5, then
            // 12, then 0.12.
            v = std::nearbyint(v * scale) / scale;
        }
        return v;
    }
    if (precision <= -10) throw std::out_of_range("MathExtensions.Round: precision must be above -10.");
    const float p = static_cast<float>(kPowersOfTen[static_cast<std::size_t>(-precision)]);
    // Adds half a step, then cuts toward zero. With precision -1, 17 becomes 22 and then 20, while
    // -17 becomes -12 and then -10.
    float s = value + p / 2;
    s -= std::fmod(s, p);
    return std::nearbyint(static_cast<double>(s));
}

int32_t MathExtensions::Round(int32_t value, int precision) {
    if (precision <= -10 || precision >= 10) {
        throw std::out_of_range("MathExtensions.Round: |precision| must be below 10.");
    }
    const int32_t p = kPowersOfTen[static_cast<std::size_t>(precision < 0 ? -precision : precision)];
    // For precision 2, 1250 becomes 1300 and stays 1300, while 1249 becomes 1299 and is cut to
    // 1200. With precision 0 p / 2 is 0 and the value is unchanged.
    const int32_t sum = Wrap(static_cast<int64_t>(value) + p / 2);
    return sum / p * p;
}

float MathExtensions::RoundTo(float value, float step) {
    const float q = value / step;
    // With a step of 5, 7.5 gives 1.5 and so 10, but 2.5 gives 0.5 and so 0.
    return std::nearbyint(q) * step;
}

int32_t MathExtensions::RoundTo(int32_t value, int32_t step) {
    if (step == 0) throw std::invalid_argument("MathExtensions.RoundTo: the step must not be zero.");
    const float q = std::nearbyint(static_cast<float>(value) / static_cast<float>(step));
    // Must precede the cast below, which is undefined outside the range. The lowest integer with
    // step -1 gives 2147483648 and throws.
    if (!(q >= -2147483648.0f && q < 2147483648.0f)) {
        throw std::out_of_range("MathExtensions.RoundTo: the rounded quotient is out of the integer range.");
    }
    return Wrap(static_cast<int64_t>(static_cast<int32_t>(q)) * step);
}

float MathExtensions::Remap(float value, float from1, float to1, float from2, float to2) {
    // 5 from 0..10 onto 100..200 gives 150, and 15 gives 250. from1 and to1 must differ, as their
    // difference is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace Geartide
