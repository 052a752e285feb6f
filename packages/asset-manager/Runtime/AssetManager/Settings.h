#pragma once

#include "Engine/Time/DateTime.h"

namespace Brannock::AssetManagement {

// The time-out and retry settings of the asset-management library.
class Settings {
public:
    Settings() = delete;

    static inline float TimeoutSeconds = 5.0f;
    static inline int RetryCount = 1;

    // TimeoutSeconds as a span, read anew each time.
    static Engine::TimeSpan Timeout() { return Engine::TimeSpan::FromSeconds(TimeoutSeconds); }
};

}  // namespace Brannock::AssetManagement
