/*
 * Scales, compares, hashes and prints four side insets, and converts them to and from JSON.
 * Equality and hash are kept in step: sides that compare equal, such as 0 and -0 or two
 * not-a-number values, are first reduced to the same bits, so equal offsets land in the same hash
 * bucket. The side order top, right, bottom, left of the four-value constructor is also the order
 * of the hash and the text.
 */
#include "EngineExtensions/Screen/Offset.h"

#include <bit>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Brannock {

namespace {
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The platform's float hash: the bits, with every zero and every not-a-number hashing alike.
uint32_t FloatHash(float value) {
    auto bits = std::bit_cast<uint32_t>(value);
    // Only the exponent bits stay: -0 (0x80000000) becomes 0 like +0, and every not-a-number
    // becomes 0x7F800000 whatever its sign and payload.
    if (value == 0 || std::isnan(value)) bits &= 0x7F800000u;
    return bits;
}

std::string FloatText(float value) {
    char buffer[32];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // float, independent of locale; 32 characters are enough for any float.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

Offset Offset::Scale(const Offset& offset, float factor) {
    return Offset(offset._top * factor, offset._right * factor, offset._bottom * factor, offset._left * factor);
}

Offset Offset::Scale(const Offset& offset, const glm::vec2& factor) {
    return Offset(offset._top * factor.y, offset._right * factor.x, offset._bottom * factor.y, offset._left * factor.x);
}

bool Offset::operator==(const Offset& other) const {
    return SameFloat(_top, other._top) && SameFloat(_right, other._right) && SameFloat(_bottom, other._bottom) &&
           SameFloat(_left, other._left);
}

int32_t Offset::GetHashCode() const {
    uint32_t hash = FloatHash(_top);
    // Multiplying before each xor makes the position count, so swapping two sides normally changes
    // the hash.
    hash = hash * 397u ^ FloatHash(_right);
    hash = hash * 397u ^ FloatHash(_bottom);
    hash = hash * 397u ^ FloatHash(_left);
    return static_cast<int32_t>(hash);
}

std::string Offset::ToString() const {
    return "Top: " + FloatText(_top) + ", Right: " + FloatText(_right) + ", Bottom: " + FloatText(_bottom) +
           ", Left: " + FloatText(_left);
}

void to_json(nlohmann::json& j, const Offset& offset) {
    j = {{"_top", offset.Top()}, {"_right", offset.Right()}, {"_bottom", offset.Bottom()}, {"_left", offset.Left()}};
}

void from_json(const nlohmann::json& j, Offset& offset) {
    using Engine::JsonNumber::Read;
    offset = Offset(Read(j, "_top", 0.0f), Read(j, "_right", 0.0f), Read(j, "_bottom", 0.0f), Read(j, "_left", 0.0f));
}

}  // namespace Brannock
