#pragma once

#include "VibrationFeedback/HapticType.h"

namespace Brannock {

// One platform's way to vibrate.
class IVibrationProvider {
public:
    virtual ~IVibrationProvider() = default;

    // A plain default vibration.
    virtual void Vibrate() = 0;
    // unsupportedDevices: fall back to a plain vibration where the device has no haptics (a provider
    // may ignore it).
    virtual void Haptic(HapticType type, bool unsupportedDevices) = 0;
};

// For platforms without a vibrator: both do nothing.
class DummyVibrationProvider final : public IVibrationProvider {
public:
    void Vibrate() override {}
    void Haptic(HapticType, bool) override {}
};

}  // namespace Brannock
