#pragma once

#include <cstdint>

namespace Brannock::SafeValues {

// A half-open integer range [Start, End).
struct Range {
    int32_t Start = 0;
    int32_t End = 0;
};

// The source of masking offsets, shared by every masked value. Main thread only.
class Offset {
public:
    static constexpr Range RandomRange{1, 7777};

    // A fresh offset in 1..7776 from the engine's seedable random source; every call draws again.
    static int32_t RandomOffset();
};

}  // namespace Brannock::SafeValues
