#pragma once

#include <memory>

#include "VibrationFeedback/IVibrationProvider.h"

namespace Engine {
class Host;
}

namespace Brannock {

// The installed vibration provider and the calls that forward to it. Until one is installed (and
// after its host ends) the provider does nothing.
class Vibrator {
public:
    Vibrator() = delete;

    // Installs the Android provider before the host's first scene.
    static void Install(Engine::Host& host);

    static IVibrationProvider& VibrationProvider();
    static void SetVibrationProvider(std::unique_ptr<IVibrationProvider> provider);

    static void Vibrate() { VibrationProvider().Vibrate(); }
    static void Haptic(HapticType type, bool unsupportedDevices) { VibrationProvider().Haptic(type, unsupportedDevices); }
};

}  // namespace Brannock
