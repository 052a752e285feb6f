/*
 * Masks a float by adding a random offset, and formats the unmasked value as text.
 */
#include "SafeValues/SafeFloat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "SafeValues/Offset.h"

namespace Brannock::SafeValues {

SafeFloat::SafeFloat(float value) { SetValue(value); }

void SafeFloat::SetValue(float value) {
    int32_t offset = Offset::RandomOffset();
    _offset = offset;
    // The sum rounds to float precision: with offset 4096, a value of 0.0001 is lost and reads
    // back as 0.
    _value = static_cast<float>(offset) + value;
}

std::string SafeFloat::ToString() const {
    float v = Value();
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string text(buffer, result.ptr);
    // to_chars writes a lower-case exponent, so 1e+20 becomes 1E+20.
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace Brannock::SafeValues
