#pragma once

#include <string>

namespace Geartide::Utility {

class DeviceUtils {
public:
    DeviceUtils() = delete;

    // The engine's unique device identifier without its dashes, in lower case: one form whatever
    // the platform reports (a hex digest, or a UUID in capitals).
    static std::string DeviceId();
};

}  // namespace Geartide::Utility
