#pragma once

#include <cstdint>
#include <random>

namespace Brannock::SafeValues {

// A half-open integer range [Start, End).
struct Range {
    int32_t Start = 0;
    int32_t End = 0;
};

namespace RandomExtensions {
// A uniformly drawn integer in [range.Start, range.End).
int32_t Next(std::mt19937& generator, Range range);
}  // namespace RandomExtensions

// The source of masking offsets, shared by every masked value. Main thread only.
class Offset {
public:
    static constexpr Range RandomRange{1, 7777};

    // One generator for the whole run, seeded from the time and the OS on first use.
    static std::mt19937& Random();
    // A fresh offset in 1..7776; every call draws again.
    static int32_t RandomOffset();
};

}  // namespace Brannock::SafeValues
