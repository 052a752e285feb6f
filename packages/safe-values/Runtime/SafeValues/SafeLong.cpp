/*
 * Masks a 64-bit integer with a fresh 32-bit offset.
 */
#include "SafeValues/SafeLong.h"

#include "SafeValues/Offset.h"

namespace Brannock::SafeValues {

SafeLong::SafeLong(int64_t value) { SetValue(value); }

void SafeLong::SetValue(int64_t value) {
    int32_t offset = Offset::RandomOffset();
    _offset = offset;
    // Value -5 with offset 7 stores 2; Value() subtracts 7 again.
    _value = static_cast<int64_t>(static_cast<uint64_t>(value) + static_cast<uint64_t>(int64_t{offset}));
}

}  // namespace Brannock::SafeValues
