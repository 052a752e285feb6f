// The feature gate over its saved unlock state: features met at a start, unlocked during play,
// waiting for the next launch or a later local day, waiting to be shown; the events it raises.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FeatureGateTestSupport.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/TriggersConfig.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"

namespace {

using namespace FeatureGateTests;
using Strings = std::vector<std::string>;

TEST_F(GateStarts, AFeatureMetAtTheStartIsReadyWithoutAnnouncementAndOneUnlockedLaterIsAnnouncedOnce) {
    UseConfig(Table({{"Settings", Entry("OneOf", {Condition("Initial")})},
                     {"Store", Entry("OneOf", {Level(2), Level(3)})}}));
    Start({10, 12, 0});
    EXPECT_TRUE(service->IsFeatureReady("Settings"));
    EXPECT_TRUE(announced.empty()) << "met before anyone could listen";
    EXPECT_FALSE(service->IsFeatureReady("Store"));

    // Level 3 meets both of its conditions at once: one announcement.
    data->Player()->SetLevel(3);
    EXPECT_TRUE(service->IsFeatureReady("Store"));
    EXPECT_EQ(announced, Strings{"Store"});

    // An unconfigured name is never ready, whatever is saved.
    EXPECT_FALSE(service->IsFeatureAvailable("Visitors"));
    EXPECT_FALSE(service->IsFeatureReady("Visitors"));
    service->UnlockFeature("Visitors");
    EXPECT_FALSE(service->IsFeatureUnlocked("Visitors"));
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "'Visitors' is not in the triggers config"));

    // The next start finds both unlocked in the save, again without announcing them.
    Start({10, 13, 0});
    EXPECT_TRUE(service->IsFeatureReady("Settings"));
    EXPECT_TRUE(service->IsFeatureReady("Store"));
    EXPECT_TRUE(announced.empty());
}

TEST_F(GateStarts, NoneWithOnlyItsFirstTriggerMetDuringPlayUnlocksAtTheNextStart) {
    UseConfig(Table({{"Skills", Entry("None", {Level(2), Level(9)})}}));
    Start({10, 12, 0});
    data->Player()->SetLevel(2);
    EXPECT_FALSE(service->IsFeatureUnlocked("Skills")) << "during play None wants every trigger";
    EXPECT_TRUE(announced.empty());
    Start({10, 12, 5});
    EXPECT_TRUE(service->IsFeatureReady("Skills")) << "at a start None wants one";
}

TEST_F(GateStarts, NextLaunchWaitsForTheNextStart) {
    UseConfig(Table({{"Inters", Entry("AllTriggers", {Level(4), Session("NextLaunch")})}}));
    Start({10, 12, 0});
    data->Player()->SetLevel(4);
    host->RunFrames(10);
    EXPECT_FALSE(service->IsFeatureUnlocked("Inters"));
    Start({10, 12, 1});
    EXPECT_TRUE(service->IsFeatureReady("Inters"));
}

TEST_F(GateStarts, AFeatureWithAPreviewIsUnlockedButReadyOnlyOnceShown) {
    UseConfig(Table({{"Navigation", Entry("OneOf", {Level(4)}, {{"_needPreview", true}})}}));
    Start({10, 12, 0});
    data->Player()->SetLevel(4);
    EXPECT_EQ(announced, Strings{"Navigation"});
    EXPECT_TRUE(service->IsFeatureUnlocked("Navigation"));
    EXPECT_FALSE(service->IsFeatureReceived("Navigation"));
    EXPECT_FALSE(service->IsFeatureReady("Navigation"));

    // Still waiting to be shown after a restart.
    Start({10, 12, 1});
    EXPECT_FALSE(service->IsFeatureReady("Navigation"));
    service->ReceiveFeature("Navigation");
    EXPECT_EQ(received, Strings{"Navigation"});
    EXPECT_TRUE(service->IsFeatureReady("Navigation"));
    service->ReceiveFeature("Navigation");
    EXPECT_EQ(received, Strings{"Navigation"}) << "received once";
}

TEST_F(GateStarts, UnlockFeatureOpensAConfiguredFeatureAtOnceAndTutorialsOpenTheirs) {
    UseConfig(Table({{"Skills", Entry("OneOf", {Level(30), Condition("TutorialCompleted", "Skills")})},
                     {"ShopPremiumCategory", Entry("OneOf", {Level(30)}, {{"_needPreview", true}})}}));
    Start({10, 12, 0});
    service->UnlockFeature("ShopPremiumCategory");
    EXPECT_TRUE(service->IsFeatureUnlocked("ShopPremiumCategory"));
    EXPECT_FALSE(service->IsFeatureReady("ShopPremiumCategory")) << "with a preview it waits to be shown";
    data->Tutorial()->CompleteTutorialStep(Geartide::Tutorials::TutorialId::Skills);
    EXPECT_TRUE(service->IsFeatureReady("Skills"));
    EXPECT_EQ(announced, (Strings{"ShopPremiumCategory", "Skills"}));
}

TEST_F(GateStarts, RequiredContentThatTheViewTableLacksKeepsTheFeatureLockedWithAnError) {
    const nlohmann::json builtIn{{"_id", "SkillsPopup"}, {"_viewType", "Popup"}, {"_loadType", "BuiltIn"}};
    UseConfig(Table({{"Skills", Entry("OneOf", {Condition("Initial")}, nlohmann::json::object(), {"SkillsPopup"})},
                     {"Visitors", Entry("OneOf", {Condition("Initial")}, nlohmann::json::object(), {"VisitorsPopup"})}}),
              Table({}), Table({{"SkillsPopup", Entry("OneOf", {}, builtIn)}}));
    Start({10, 12, 0});
    EXPECT_TRUE(service->IsFeatureReady("Skills")) << "a built-in view is always there";
    EXPECT_FALSE(service->IsFeatureUnlocked("Visitors"));
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "needs the view 'VisitorsPopup', which the view triggers do not list"));
}

// The next-day wait decides the local day in the player's zone. Each zone is the machine's (TZ),
// one ahead of UTC and one behind: a wait stamped in Unix seconds and compared with local
// midnight as a local date would be off by the offset.
TEST_F(GateStarts, ANextDayFeatureMetAt2350UnlocksAtTheFirstStartOfTheNextLocalDayInAnyZone) {
    struct Zone {
        const char* tz;
        const char* name;
    };
    for (const Zone zone : {Zone{"UTC0", "UTC"}, Zone{"IST-5:30", "UTC+5:30"}, Zone{"PST8", "UTC-8"}}) {
        SCOPED_TRACE(zone.name);
        MachineZone machine(zone.tz);
        useMachineZone = true;
        std::filesystem::remove_all(folder.Path());
        UseConfig(Table({{"DailyReward", Entry("AllTriggers", {Level(3), Session("NextDay")})}}));

        Start({10, 23, 50});
        data->Player()->SetLevel(3);
        EXPECT_FALSE(service->IsFeatureUnlocked("DailyReward"));
        // Running on past midnight does not unlock it.
        host->AdvanceClock(Engine::TimeSpan::FromMinutes(20));
        host->RunFrames(5);
        EXPECT_FALSE(service->IsFeatureUnlocked("DailyReward"));

        Start({10, 23, 59});
        EXPECT_FALSE(service->IsFeatureUnlocked("DailyReward")) << "the same local day";
        Start({11, 0, 1});
        EXPECT_TRUE(service->IsFeatureReady("DailyReward")) << "the next local day";
        EXPECT_TRUE(announced.empty());
        Stop();
    }
}

}  // namespace

namespace {

// The shipped triggers config names every feature the game asks about, and each of its
// conditions is one the factory builds over a fresh save.
TEST_F(GateStarts, TheShippedConfigHasEveryFeatureAndBuildsEveryCondition) {
    nlohmann::json bundle = nlohmann::json::parse(
        std::ifstream(Engine::TestHost(Engine::TestHost::DefaultOptions()).ContentPath() / "RemoteContent/Bundles/triggers-config.bundle"));
    nlohmann::json shipped = bundle.at("assets").at("TriggersConfig");
    triggersConfig = shipped;
    Start({10, 12, 0});
    int checked = 0;
    for (const char* name : Geartide::Triggers::FeatureNames::All) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(service->IsFeatureAvailable(name));
        ++checked;
    }
    EXPECT_EQ(checked, 26);
    Geartide::Triggers::TriggersConfig config;
    config.FromJson(shipped);
    Geartide::Triggers::TriggersService::FeatureFactory factory;
    int built = 0;
    auto buildAll = [&](const auto& table) {
        for (const auto& [name, entry] : table)
            for (const auto& params : entry.TriggerParams().EventParams()) {
                SCOPED_TRACE(name + " " + params.EventType);
                EXPECT_NE(factory.GetTrigger(params), nullptr);
                ++built;
            }
    };
    buildAll(config.FeatureTriggers());
    buildAll(config.RateUsTriggers());
    buildAll(config.ViewTriggers());
    EXPECT_GT(built, 26);
    EXPECT_FALSE(host->HasLog(Engine::LogType::Warning, ""));
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, ""));
    // A fresh start opens only what needs nothing.
    EXPECT_TRUE(service->IsFeatureReady("Settings"));
    EXPECT_FALSE(service->IsFeatureReady("Store"));
}

}  // namespace
