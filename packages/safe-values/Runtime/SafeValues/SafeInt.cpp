/*
 * Masks a 32-bit integer with a fresh offset.
 */
#include "SafeValues/SafeInt.h"

#include "SafeValues/Offset.h"

namespace Brannock::SafeValues {

SafeInt::SafeInt(int32_t value) { SetValue(value); }

void SafeInt::SetValue(int32_t value) {
    int32_t offset = Offset::RandomOffset();
    _offset = offset;
    // 2147483647 with offset 1 wraps to -2147483648, and Value() wraps back.
    _value = static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(offset));
}

}  // namespace Brannock::SafeValues
