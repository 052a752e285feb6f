#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VibrationFeedback/IVibrationProvider.h"

namespace Native {
class Vibrator;
}

namespace Brannock {

// Each haptic kind as a fixed one-shot or waveform of the platform vibrator. Below the platform
// level of vibration effects the amplitudes are lost: waveforms become on/off patterns and the
// one-shot a plain vibration.
class AndroidVibrationProvider final : public IVibrationProvider {
public:
    static constexpr std::int64_t LightDuration = 20;
    static constexpr std::int64_t MediumDuration = 40;
    static constexpr std::int64_t HeavyDuration = 80;
    static constexpr int LightAmplitude = 40;
    static constexpr int MediumAmplitude = 120;
    static constexpr int HeavyAmplitude = 255;

    // Takes the device's vibrator and reads its platform level from the system description.
    AndroidVibrationProvider();

    bool HasVibrationEffects() const { return _hasEffects; }

    void Vibrate() override;
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(std::int64_t milliseconds, int amplitude);
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    void Vibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    // Throws std::out_of_range naming "hapticType" for a value outside the kinds.
    void Haptic(HapticType type, bool unsupportedDevices) override;
    void Cancel();

private:
    struct Pattern {
        std::vector<std::int64_t> timings;
        std::vector<int> amplitudes;
    };

    std::array<Pattern, 7> _patterns;
    Native::Vibrator* _vibrator = nullptr;
    bool _hasEffects = false;
};

}  // namespace Brannock
