#pragma once

#include <string>

namespace Engine {

// What the engine tells of the device it runs on. Headless there is no device to ask: the host
// sets what its run stands for (HostOptions::deviceUniqueIdentifier), so that a run is the same
// on every machine. Main thread.
class SystemInfo {
public:
    SystemInfo() = delete;

    // The identifier of a device whose host was given none: a fixed one, in the form Android
    // gives (32 lower-case hex digits).
    static constexpr const char* DefaultDeviceUniqueIdentifier = "6f1d0b7e2c4a49e88b3f5a2d9c7e1b04";

    // The device's unique identifier, as the platform reports it (its case and dashes kept).
    static const std::string& DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);
};

}  // namespace Engine
