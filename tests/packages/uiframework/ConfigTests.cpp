/*
 * Checks how config singletons find, load and replace their JSON assets. A config's first Instance
 * call looks for a resource named after the type, in the folder given by its attribute, and falls
 * back to a blank instance with a logged error. The small config classes here vary where the
 * folder comes from, and ToolConfig also counts its OnInit calls. Tests that need assets write
 * them into a temporary content folder before the first access, because the instance is kept once
 * it has been made.
 */
#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "UIFramework/Configs/BaseConfig.h"
#include "UIFramework/Configs/RectSettings.h"
#include "UIFramework/Configs/SettingsConfig.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

// Counts its OnInit calls; its folder comes from its description.
class ToolConfig final : public UI::BaseConfig<ToolConfig> {
public:
    int speed = 1;
    // Static, so the count outlives an instance that is destroyed and loaded again. The fixture
    // sets it back to zero for each test.
    inline static int inits = 0;
    void OnInit() override { ++inits; }
    // An absent key keeps the default. A value of the wrong type makes the JSON library throw,
    // which the unreadable-asset test relies on.
    void FromJson(const nlohmann::json& j) { speed = j.value("speed", speed); }
    static void DescribeType(UI::TypeBuilder<ToolConfig>& t) {
        // Two folders are given so that a test can show that the first one wins.
        t.Base<UI::BaseConfig<ToolConfig>>().Attribute<UI::ConfigAttribute>("Tools").Attribute<UI::ConfigAttribute>(
            "Ignored");
    }
};

// Without a ConfigAttribute: looked up at the root of the resources.
class LooseConfig final : public UI::BaseConfig<LooseConfig> {
public:
    int value = 7;
    void FromJson(const nlohmann::json& j) { value = j.value("value", value); }
};

// Inherits its folder from its base.
class BaseOfInherited : public UI::BaseConfig<class InheritedConfig> {
public:
    // The base names InheritedConfig as the config type while that class is still only declared,
    // so the singleton and the asset name belong to the derived class and only the folder comes
    // from here.
    static void DescribeType(UI::TypeBuilder<BaseOfInherited>& t) {
        t.Base<UI::BaseConfig<InheritedConfig>>().Attribute<UI::ConfigAttribute>("Shared");
    }
};
class InheritedConfig final : public BaseOfInherited {
public:
    int value = 0;
    void FromJson(const nlohmann::json& j) { value = j.value("value", value); }
    // Adds no attribute of its own. The link to the base is what leads the lookup to the Shared
    // folder.
    static void DescribeType(UI::TypeBuilder<InheritedConfig>& t) { t.Base<BaseOfInherited>(); }
};

class ConfigTest : public ::testing::Test {
protected:
    ConfigTest() : host(content.ContentOptions()) {
        host.BootEmpty();
        ToolConfig::inits = 0;
    }

    // Declared before host because members are built in declaration order and host's constructor
    // reads this folder's options.
    TestSupport::TempFolder content{"ui-content"};
    Engine::TestHost host;
};

TEST_F(ConfigTest, MissingAssetsGiveTheBlankInstanceWithOneError) {
    // Three reads of the same missing config log a single error, since the blank instance made by
    // the first read is kept.
    EXPECT_EQ(UI::SettingsConfig::MaxScreenSize(), glm::vec2(0, 0));
    EXPECT_FALSE(UI::SettingsConfig::AllowOneFrameClick());
    EXPECT_EQ(UI::SettingsConfig::Name(), "");
    EXPECT_EQ(LooseConfig::Instance().value, 7);
    EXPECT_EQ(ToolConfig::Instance().speed, 1);
    // A blank instance does not get OnInit, so code there can't be relied on to have run when the
    // asset is missing.
    EXPECT_EQ(ToolConfig::inits, 0);
    // One error for each class that was missing; the blank instance is kept after that.
    EXPECT_EQ(host.CountLog("Created new name"), 3);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Created new name"));

    EXPECT_EQ(UI::RectSettings::TargetEnvironmentSize(), glm::vec2(1080, 1920));
    EXPECT_EQ(UI::RectSettings::TargetEnvironmentSize(), glm::vec2(1080, 1920));
    EXPECT_EQ(host.CountLog("Created new RectSettings"), 1);
    // Three configs with the general message plus RectSettings with its own make four. The second
    // read of RectSettings adds nothing.
    EXPECT_EQ(host.CountLog("Created new"), 4);
}

TEST_F(ConfigTest, AssetsAreFoundByTheirFirstFolderAndTypeName) {
    content.WriteResource("Tools/ToolConfig", R"({"speed": 5})");
    // A decoy: a speed of 9 would mean that the second attribute's folder had been used.
    content.WriteResource("Ignored/ToolConfig", R"({"speed": 9})");
    content.WriteResource("LooseConfig", R"({"value": 3})");
    content.WriteResource("Shared/InheritedConfig", R"({"value": 4})");
    content.WriteResource("ConfigAssets/Settings/SettingsConfig",
                  R"({"_allowOneFrameClick": true, "_maxScreenSize": [12, 20]})");
    content.WriteResource("Config/RectSettings", R"({"_targetEnvironmentSize": [720, 1280]})");

    EXPECT_EQ(ToolConfig::Instance().speed, 5);
    EXPECT_EQ(ToolConfig::Name(), "ToolConfig");
    EXPECT_EQ(LooseConfig::Instance().value, 3);
    EXPECT_EQ(InheritedConfig::Instance().value, 4);
    EXPECT_TRUE(UI::SettingsConfig::AllowOneFrameClick());
    EXPECT_EQ(UI::SettingsConfig::MaxScreenSize(), glm::vec2(12, 20));
    EXPECT_EQ(UI::RectSettings::TargetEnvironmentSize(), glm::vec2(720, 1280));
    EXPECT_EQ(host.CountLog("Created new"), 0);
}

TEST_F(ConfigTest, OnInitRunsOncePerLoadAndADestroyedAssetLoadsAgain) {
    content.WriteResource("Tools/ToolConfig", R"({"speed": 5})");
    ToolConfig& first = ToolConfig::Instance();
    ToolConfig::Instance();
    EXPECT_EQ(ToolConfig::inits, 1);

    // Rewriting the file alone changes nothing for the loaded instance. It must be destroyed or
    // reset before the new speed is read.
    content.WriteResource("Tools/ToolConfig", R"({"speed": 6})");
    Engine::ConfigAsset::Destroy(&first);
    EXPECT_EQ(ToolConfig::Instance().speed, 6);
    EXPECT_EQ(ToolConfig::inits, 2);

    // The reset hook forgets the instance too.
    content.WriteResource("Tools/ToolConfig", R"({"speed": 8})");
    ToolConfig::Instance().Reset();
    EXPECT_EQ(ToolConfig::Instance().speed, 8);
    EXPECT_EQ(ToolConfig::inits, 3);
}

TEST_F(ConfigTest, AnUnreadableAssetIsReportedAndReplacedByABlankOne) {
    // The asset exists but holds text where an int is expected. The half-read object is not kept:
    // speed is back at its default of 1, and OnInit is not run.
    content.WriteResource("Tools/ToolConfig", R"({"speed": "fast"})");
    EXPECT_EQ(ToolConfig::Instance().speed, 1);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "couldn't be read as ToolConfig"));
    EXPECT_EQ(host.CountLog("Created new name"), 1);
    EXPECT_EQ(ToolConfig::inits, 0);
}

TEST(ShippedConfigTest, TheUiSettingsAssetsLoadWithoutErrors) {
    // No content folder is passed, so the host reads its default resources instead of files
    // written by a test.
    Engine::TestHost host;
    host.BootEmpty();
    EXPECT_FALSE(UI::SettingsConfig::AllowOneFrameClick());
    EXPECT_EQ(UI::SettingsConfig::MaxScreenSize(), glm::vec2(0, 0));
    // The expected settings equal those of a blank instance, whose name is empty. The name,
    // together with the empty error log, is what proves that the asset was really loaded.
    EXPECT_EQ(UI::SettingsConfig::Name(), "SettingsConfig");
    EXPECT_EQ(UI::RectSettings::TargetEnvironmentSize(), glm::vec2(1080, 1920));
    EXPECT_TRUE(host.LogOfType(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace UiTests
