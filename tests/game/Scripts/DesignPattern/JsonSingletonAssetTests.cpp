/*
 * Checks that a config singleton is filled from the JSON resource called after its type, and is
 * made with its defaults when there is none. The fixture writes a resource for only one of the two
 * config types and then boots the host on that content. Each test asks for its instance twice to
 * show that it is made once.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "Scripts/DesignPattern/JsonSingletonAsset.h"
#include "support/TempFolder.h"

namespace SingletonTests {

class TuningConfig final : public Brannock::DesignPatterns::JsonSingletonAsset<TuningConfig> {
public:
    int speed = 1;
    // The current value is the fallback, so a missing key keeps the default.
    void FromJson(const nlohmann::json& j) { speed = j.value("speed", speed); }
};

class AbsentConfig final : public Brannock::DesignPatterns::JsonSingletonAsset<AbsentConfig> {
public:
    int speed = 3;
    void FromJson(const nlohmann::json& j) { speed = j.value("speed", speed); }
};

namespace {

class JsonSingletonTest : public ::testing::Test {
protected:
    JsonSingletonTest() {
        content.WriteResource("ConfigAssets/TuningConfig", R"({"speed": 7})");
        host.BootEmpty();
    }

    // Declared before the host, whose options are built from it.
    TestSupport::TempFolder content{"singletons"};
    Engine::TestHost host{content.ContentOptions()};
};

TEST_F(JsonSingletonTest, LoadsTheAssetByTypeNameAndNamesIt) {
    TuningConfig& config = TuningConfig::Instance();
    EXPECT_EQ(config.speed, 7);
    EXPECT_EQ(config.Name(), "TuningConfig");
    EXPECT_EQ(&TuningConfig::Instance(), &config);
    EXPECT_TRUE(host.LogOfType(Engine::LogType::Error).empty());
    EXPECT_STREQ(TuningConfig::RelativePath, "ConfigAssets");
}

TEST_F(JsonSingletonTest, WithoutAnAssetABlankInstanceIsMadeOnceWithOneError) {
    AbsentConfig& config = AbsentConfig::Instance();
    EXPECT_EQ(config.speed, 3);
    EXPECT_EQ(config.Name(), "");
    EXPECT_EQ(&AbsentConfig::Instance(), &config);
    EXPECT_EQ(host.CountLog("Created new AbsentConfig"), 1);
    EXPECT_EQ(host.LogOfType(Engine::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace SingletonTests
