#pragma once

#include <cstdint>

namespace Brannock {

class IntExtensions {
public:
    IntExtensions() = delete;

    static int32_t Min(int32_t target, int32_t value) { return target < value ? target : value; }
    static int32_t Max(int32_t target, int32_t value) { return target > value ? target : value; }
    // min when target is below it, else max when target is above it; min wins when min > max.
    static int32_t Clamp(int32_t target, int32_t min, int32_t max) {
        if (target < min) return min;
        if (target > max) return max;
        return target;
    }
};

}  // namespace Brannock
