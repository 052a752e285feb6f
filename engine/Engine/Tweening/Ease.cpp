/*
 * Maps a tween's progress t, meant to run from 0 to 1, to an eased value through one switch on the
 * ease kind. Simple curves are computed in place; bounce, elastic and flash curves go to helpers.
 * The parameter s changes meaning with the kind: overshoot for the Back curves, amplitude for the
 * elastic ones, number of half-waves for the flashes. Only the elastic curves read period. No
 * state is kept, so equal arguments give equal results.
 */
#include "Engine/Tweening/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {
constexpr float Pi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    // n is d squared, so the first parabola reaches 1 exactly at t = 1/d. The later arcs are the
    // same parabola moved sideways and raised, and each meets 1 at its ends: at 2/d the second
    // gives 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude a (at least 1) and period p of one elastic swing, and its phase shift.
float ElasticShift(float& a, float p) {
    // The amplitude is a reference, so the caller goes on with the raised value too. Below 1, 1 /
    // a would leave the domain of asin.
    if (a < 1) a = 1;
    // This shift makes a * sin(2 * Pi * s / p) equal 1, which lets the swing join the curve's
    // ends. With a = 1 and p = 0.3 it is p / 4 = 0.075.
    return p / (2 * Pi) * std::asin(1 / a);
}

float InElastic(float t, float a, float p) {
    // The ends are returned exactly, since the formula leaves a small remainder at the far end of
    // its decay, where the power is still 2^-10.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * Pi) / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * Pi) / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = ElasticShift(a, p);
    // Progress now runs from -1 to 1, and the two halves meet at 0.5: there the sine term is -1,
    // and -1 * 0.5 + 1 is 0.5.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * Pi) / p));
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * Pi) / p) * 0.5f + 1;
}

// A triangle wave of n half-waves over 0..1: up in the odd ones, down in the even ones.
float Flashes(float t, float overshoot) {
    const int n = std::max(1, static_cast<int>(std::lround(overshoot)));
    if (t <= 0) return 0;
    // An odd count finishes at the top and an even one back at the start, so a tween with an even
    // count ends on its starting value.
    if (t >= 1) return n % 2 == 1 ? 1.0f : 0.0f;
    const float x = t * static_cast<float>(n);
    // Rounding can bring x up to n just before the end; the cap keeps it in the last half-wave.
    // For n = 4 and t = 0.3, x is 1.2, k is 1, f is 0.2 and the result 0.8.
    const int k = std::min(n - 1, static_cast<int>(std::floor(x)));
    const float f = x - static_cast<float>(k);
    return k % 2 == 0 ? f : 1 - f;
}

float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
}  // namespace

float EaseValue(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
        case Ease::CustomCurve: return t;
        // Gives the end value at once, whatever t is.
        case Ease::Zero: return 1;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.0f) / 2;
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(2 - 2 * t, 4.0f) / 2;
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(2 - 2 * t, 5.0f) / 2;
        // The start is pinned because 2^-10 is about 0.001, not 0; OutExpo pins its end for the
        // same reason.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        // The floor of 0 keeps the square root from yielding NaN when t lies slightly outside
        // 0..1.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
        // A period of zero or less selects the default, which is longer for the in-out form.
        case Ease::InElastic: return InElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::OutElastic: return OutElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: return InOutElastic(t, s, period > 0 ? period : 0.45f);
        // Dips below 0 before rising: with s = 2 and t = 0.5 it gives 0.25 * (1.5 - 2) = -0.125.
        // Callers must accept values outside 0..1.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * (u * u * ((k + 1) * u - k));
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        // The In form is the Out form mirrored in both time and value.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        // The flashes run on a time that itself eases in, out or both.
        case Ease::Flash: return Flashes(t, s);
        case Ease::InFlash: return Flashes(t * t, s);
        case Ease::OutFlash: return Flashes(1 - (1 - t) * (1 - t), s);
        case Ease::InOutFlash: return Flashes(InOutQuad(t), s);
    }
    // Reached only by a value that is none of the cases above, which is then treated as linear.
    return t;
}

}  // namespace Engine
