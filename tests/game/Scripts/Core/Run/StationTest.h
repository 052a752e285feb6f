#pragma once

// A test of the authored station run whole: its own host with the station's start-up hooks, the
// driver over it, and the core run or the test stopped with what did not come.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "game/Scripts/Core/Run/StationDriver.h"

namespace TestSupport {

// Holds the host, so that it is made before the driver that keeps a reference to it; with the
// effect registry's pool and the window holders when asked.
struct StationTestHost {
    StationTestHost(bool effects, bool windows, Engine::HostOptions options = Engine::TestHost::DefaultOptions())
        : shippedHost(std::move(options), true, effects, windows) {}
    ShippedServicesHost shippedHost;
};

// Every warning, error and exception the host logged, as failures; the tolerated messages (what a
// start with bought rooms logs for their missing next level) are passed over.
inline void ReportLoggedProblems(const Engine::TestHost& host, std::initializer_list<std::string_view> tolerated = {}) {
    for (const auto& entry : host.Log()) {
        if (std::find(tolerated.begin(), tolerated.end(), entry.message) != tolerated.end()) continue;
        if (entry.type != Engine::LogType::Log) ADD_FAILURE() << entry.message;
    }
}

class StationTest : public ::testing::Test, protected StationTestHost, protected StationDriver {
protected:
    explicit StationTest(bool effects = false, bool windows = false)
        : StationTestHost(effects, windows), StationDriver(shippedHost) {}

    void RunCore() {
        std::string error;
        ASSERT_TRUE(StationDriver::RunCore(error)) << error;
    }

    void ReportLoggedProblems(std::initializer_list<std::string_view> tolerated = {}) {
        TestSupport::ReportLoggedProblems(host, tolerated);
    }
};

}  // namespace TestSupport
