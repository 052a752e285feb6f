#pragma once

#include <cstdint>

namespace Engine {

// The eases by the numbers the game's assets store them under.
enum class Ease : std::int32_t {
    Unset = 0,  // the default ease
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    Zero = 36,         // straight to the end
    CustomCurve = 37,  // a keyframed curve given with the ease
};

// The overshoot of the back eases and the amplitude of the elastic ones unless a tween sets its own.
inline constexpr float DefaultOvershoot = 1.70158f;

// The eased fraction at a time fraction t in 0..1. overshootOrAmplitude: the back eases' overshoot,
// the elastic eases' amplitude (below 1 counts as 1), the flash eases' number of flashes (rounded,
// at least 1; an even count ends where it started). period: the elastic eases' period as a fraction
// of the duration (0 or less: 0.3, and 0.45 for in-out). Unset and CustomCurve answer t.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot, float period = 0);

}  // namespace Engine
