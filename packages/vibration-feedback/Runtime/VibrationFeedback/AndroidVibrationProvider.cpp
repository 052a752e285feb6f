/*
 * Plays haptics on the Android vibrator from a table of timings and amplitudes built once in the
 * constructor. Haptic picks a row by the enum's value and hands it to the Vibrate overloads, which
 * choose between vibration effects and the plain calls by the platform level read at construction.
 */
#include "VibrationFeedback/AndroidVibrationProvider.h"

#include <stdexcept>

#include "Native/Vibrator.h"

namespace Brannock {

AndroidVibrationProvider::AndroidVibrationProvider() {
    constexpr auto L = LightDuration, M = MediumDuration, H = HeavyDuration;
    constexpr int l = LightAmplitude, m = MediumAmplitude, h = HeavyAmplitude;
    // The rows follow the order of HapticType's values, since Haptic indexes by them. Waveform
    // timings alternate pause and vibration in milliseconds, pause first, and each amplitude
    // belongs to the timing at its place: Success is no pause, 20 ms at 40, a 20 ms pause, then 80
    // ms at 255.
    _patterns = {{
        {{L}, {l}},                                                   // Selection: a one-shot
        {{0, L, 20, H}, {0, l, 0, h}},                                // Success
        {{0, H, 20, M}, {0, h, 0, m}},                                // Warning
        {{0, M, 20, M, 20, H, 20, L}, {0, m, 0, m, 0, h, 0, l}},     // Failure
        {{0, L}, {0, l}},                                             // LightImpact
        {{0, M}, {0, m}},                                             // MediumImpact
        {{0, H}, {0, h}},                                             // HeavyImpact
    }};
    _vibrator = &Native::Vibrator::Get();
    _hasEffects = Native::Device::ApiLevel() >= Native::Device::EffectsApiLevel;
}

void AndroidVibrationProvider::Vibrate() { _vibrator->VibrateDefault(); }

void AndroidVibrationProvider::Vibrate(std::int64_t milliseconds) { _vibrator->Vibrate(milliseconds); }

void AndroidVibrationProvider::Vibrate(std::int64_t milliseconds, int amplitude) {
    if (!_hasEffects) return Vibrate(milliseconds);
    _vibrator->Vibrate(Native::VibrationEffect::CreateOneShot(milliseconds, amplitude));
}

void AndroidVibrationProvider::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!_hasEffects) return _vibrator->Vibrate(pattern, repeat);
    _vibrator->Vibrate(Native::VibrationEffect::CreateWaveform(pattern, repeat));
}

void AndroidVibrationProvider::Vibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                       int repeat) {
    if (!_hasEffects) return _vibrator->Vibrate(pattern, repeat);
    _vibrator->Vibrate(Native::VibrationEffect::CreateWaveform(pattern, amplitudes, repeat));
}

void AndroidVibrationProvider::Haptic(HapticType type, bool) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(_patterns.size()))
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'hapticType')");
    const Pattern& p = _patterns[static_cast<std::size_t>(index)];
    // This row has no leading pause, so it must go out as a one-shot: in an on/off pattern its
    // only timing would count as the pause.
    if (type == HapticType::Selection) return Vibrate(p.timings[0], p.amplitudes[0]);
    // With -1 the waveform plays once; an index would make it repeat from there.
    Vibrate(p.timings, p.amplitudes, -1);
}

void AndroidVibrationProvider::Cancel() { _vibrator->Cancel(); }

}  // namespace Brannock
