#pragma once

#include <set>

#include "VibrationFeedback/HapticType.h"

namespace Geartide::Managers {

// The gate every haptic request goes through: nothing while the player's vibration switch is off,
// and each kind starts at most once per frame (other kinds are independent).
class VibrationManager {
public:
    VibrationManager() = delete;

    // Fire and forget; defaultToRegularVibrate reaches the provider as its unsupported-devices flag.
    static void Vibrate(Brannock::HapticType type, bool defaultToRegularVibrate = false);
    // The saved vibration switch, read anew at every request; off without the data service.
    static bool IsEnabled();
    // The kinds started in the current frame.
    static std::set<Brannock::HapticType> Set();
};

}  // namespace Geartide::Managers
