#pragma once

namespace Vantor::Common {

// The platform the build targets: the headless build stands in for the Android one.
struct Platform {
    Platform() = delete;
    static constexpr bool IsEditor = false;
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIos = false;
};

}  // namespace Vantor::Common
