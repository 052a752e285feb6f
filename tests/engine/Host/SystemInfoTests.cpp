/*
 * Checks that a device identifier given in the host options, or set while that host runs, is gone
 * once the host is destroyed and the next one reports the default.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/SystemInfo.h"
#include "Engine/Testing/TestHost.h"

namespace {

using Engine::SystemInfo;

TEST(SystemInfo, TheDeviceIdentifierIsTheHostsOptionOrTheDefaultAndNoRunLeavesItToTheNext) {
    {
        Engine::HostOptions options = Engine::TestHost::DefaultOptions();
        options.deviceUniqueIdentifier = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";
        Engine::TestHost host(options);
        EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "3F2504E0-4F89-11D3-9A0C-0305E82C3301") << "as given";
        // Set last, so that the next host would show either the option or this value if one were
        // left behind.
        SystemInfo::SetDeviceUniqueIdentifier("another");
        EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "another");
    }
    Engine::TestHost next;
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), SystemInfo::DefaultDeviceUniqueIdentifier);
}

}  // namespace
