#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "Scripts/DesignPattern/JsonSingletonAsset.h"

namespace SingletonTests {

class TuningConfig final : public Brannock::DesignPatterns::JsonSingletonAsset<TuningConfig> {
public:
    int speed = 1;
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
    static Engine::HostOptions Options() {
        static std::atomic<int> counter{0};
        content = std::filesystem::temp_directory_path() /
                  ("geartide-singletons-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(content / "Resources/ConfigAssets");
        std::ofstream(content / "Resources/ConfigAssets/TuningConfig.json") << R"({"speed": 7})";
        auto options = Engine::TestHost::DefaultOptions();
        options.contentPath = content;
        return options;
    }
    JsonSingletonTest() : host(Options()) { host.BootEmpty(); }
    ~JsonSingletonTest() override {
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    static inline std::filesystem::path content;
    Engine::TestHost host;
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
