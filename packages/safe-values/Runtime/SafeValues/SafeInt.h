#pragma once

#include <cstdint>
#include <string>

namespace Brannock::SafeValues {

// A 32-bit integer kept in memory only as value + offset, with a fresh random offset on every
// assignment. The arithmetic wraps around (done in unsigned maths, so it is defined).
class SafeInt {
public:
    // Never assigned: (0, 0), reads 0.
    constexpr SafeInt() = default;
    SafeInt(int32_t value);  // NOLINT: converts implicitly, like the plain integer it stands for

    static SafeInt FromInt(int32_t value) { return SafeInt(value); }
    static int32_t ToInt(const SafeInt& value) { return value.Value(); }
    // The two stored fields as a save file holds them; no new offset is drawn.
    static constexpr SafeInt FromStored(int32_t storedValue, int32_t storedOffset) {
        SafeInt s;
        s._value = storedValue;
        s._offset = storedOffset;
        return s;
    }

    int32_t Value() const {
        return static_cast<int32_t>(static_cast<uint32_t>(_value) - static_cast<uint32_t>(_offset));
    }
    // Draws a new offset even when the plain value does not change.
    void SetValue(int32_t value);
    operator int32_t() const { return Value(); }  // NOLINT: implicit by design

    int32_t StoredValue() const { return _value; }
    int32_t StoredOffset() const { return _offset; }

    std::string ToString() const { return std::to_string(Value()); }

private:
    int32_t _value = 0;
    int32_t _offset = 0;
};

}  // namespace Brannock::SafeValues
