#pragma once

namespace Brannock {

class FloatExtensions {
public:
    FloatExtensions() = delete;

    static float Min(float target, float value) { return target < value ? target : value; }
    static float Max(float target, float value) { return target > value ? target : value; }
    // min when target is below it, else max when target is above it; min wins when min > max.
    static float Clamp(float target, float min, float max) {
        if (target < min) return min;
        if (target > max) return max;
        return target;
    }
    static float Clamp01(float target) { return Clamp(target, 0.0f, 1.0f); }
};

}  // namespace Brannock
