#pragma once

#include <cstdint>
#include <string>

namespace Brannock::SafeValues {

// SafeInt's design for single-precision floats. Reading gives (v + o) - o in single precision,
// which can differ from v in the last bits.
class SafeFloat {
public:
    constexpr SafeFloat() = default;
    SafeFloat(float value);  // NOLINT: implicit by design

    static SafeFloat FromFloat(float value) { return SafeFloat(value); }
    static float ToFloat(const SafeFloat& value) { return value.Value(); }
    static constexpr SafeFloat FromStored(float storedValue, int32_t storedOffset) {
        SafeFloat s;
        s._value = storedValue;
        s._offset = storedOffset;
        return s;
    }

    float Value() const { return _value - static_cast<float>(_offset); }
    void SetValue(float value);
    operator float() const { return Value(); }  // NOLINT: implicit by design

    float StoredValue() const { return _value; }
    int32_t StoredOffset() const { return _offset; }

    // Shortest round-trip text with a point as the decimal separator.
    std::string ToString() const;

private:
    float _value = 0;
    int32_t _offset = 0;
};

}  // namespace Brannock::SafeValues
