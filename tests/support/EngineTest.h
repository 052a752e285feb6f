#pragma once

#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"

namespace TestSupport {

// A fresh test host per test. The engine's per-run state (screen, input, config singletons,
// caches) is made anew for each host and dropped when it ends, so nothing here resets it; a
// fixture installs what it needs on `host`, then boots it.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(Engine::HostOptions options = Engine::TestHost::DefaultOptions())
        : host(std::move(options)) {}

    Engine::TestHost host;
};

}  // namespace TestSupport
