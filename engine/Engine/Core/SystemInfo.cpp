/*
 * Keeps the device identifier in HostLocal state, which starts from the default constant.
 */
#include "Engine/Core/SystemInfo.h"

#include <utility>

#include "Engine/Core/HostLocal.h"

namespace Engine {

namespace {
struct DeviceState {
    std::string uniqueIdentifier = SystemInfo::DefaultDeviceUniqueIdentifier;
};
HostLocal<DeviceState> s_device;
}  // namespace

// The reference points at the stored string, so a later set shows through it.
const std::string& SystemInfo::DeviceUniqueIdentifier() { return s_device.Get().uniqueIdentifier; }

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    s_device.Get().uniqueIdentifier = std::move(identifier);
}

}  // namespace Engine
