#pragma once

#include <cstdint>
#include <string>

namespace Brannock::SafeValues {

// SafeInt's design for 64-bit integers: a 64-bit masked value with a 32-bit offset.
class SafeLong {
public:
    constexpr SafeLong() = default;
    SafeLong(int64_t value);  // NOLINT: implicit by design

    static SafeLong FromLong(int64_t value) { return SafeLong(value); }
    static int64_t ToLong(const SafeLong& value) { return value.Value(); }
    static constexpr SafeLong FromStored(int64_t storedValue, int32_t storedOffset) {
        SafeLong s;
        s._value = storedValue;
        s._offset = storedOffset;
        return s;
    }

    int64_t Value() const {
        return static_cast<int64_t>(static_cast<uint64_t>(_value) - static_cast<uint64_t>(int64_t{_offset}));
    }
    void SetValue(int64_t value);
    operator int64_t() const { return Value(); }  // NOLINT: implicit by design

    int64_t StoredValue() const { return _value; }
    int32_t StoredOffset() const { return _offset; }

    std::string ToString() const { return std::to_string(Value()); }

private:
    int64_t _value = 0;
    int32_t _offset = 0;
};

}  // namespace Brannock::SafeValues
