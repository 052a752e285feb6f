#pragma once

#include <string>

namespace Engine {

// What the engine reports of the device. Headless, the values are the host's; a test or a run may
// stand for another device. Main thread.
class SystemInfo {
public:
    SystemInfo() = delete;

    // A unique identifier of the device; lasts until the host that set it ends.
    static const std::string& DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
};

}  // namespace Engine
