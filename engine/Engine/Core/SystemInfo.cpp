#include "Engine/Core/SystemInfo.h"

#include "Engine/Core/HostLocal.h"

namespace Engine {

namespace {

struct DeviceIdentity {
    std::string id = "7d3e9a1f0b5c4e2a8f6d1c3b9e7a5f20";
};
HostLocal<DeviceIdentity> s_identity;

}  // namespace

const std::string& SystemInfo::DeviceUniqueIdentifier() { return s_identity.Get().id; }

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { s_identity.Get().id = std::move(id); }

}  // namespace Engine
