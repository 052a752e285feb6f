// The debug options as the debug console drives them: which groups exist when, and what each
// property and button does to the running game.
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/DebugConsole.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Time/Time.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Analytics/AnalyticsService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/Data/SkinDataManager.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/Tools/CheatService.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "support/ShippedServicesHost.h"
#include "support/TempFolder.h"

namespace {

using Engine::DebugConsole;
using Geartide::Tools::CheatService;
using Geartide::Tools::Services;

// Runs debug console commands against the game's started services and checks the effect on the
// services themselves. For each test the fixture starts the services, looks up the cheat service
// and the wallet, and offers the cheats to the console. A test then sends text through Run and
// compares the reply, or reads the wallet, skins, adverts, tutorials, time scale or data folder
// directly. Some tests also change a service directly and read it back through the console, which
// shows that both sides see the same state.
class CheatServiceTest : public ::testing::Test {
protected:
    CheatServiceTest() : folder("cheats"), host(folder.DataOptions()) {}

    void SetUp() override {
        host.StartServices();
        cheats = Services::Get<CheatService>();
        ASSERT_NE(cheats, nullptr);
        wallet = Geartide::DataService::Wallet();
        ASSERT_NE(wallet, nullptr);
        CheatService::ShowInDebugConsole();
    }

    // The first command of a test also makes the groups appear, so a test can name a property
    // without listing the groups first. A value that cannot be parsed comes out as
    // std::invalid_argument.
    static std::string Run(const std::string& command) { return DebugConsole::Execute(command); }

    // Declared before the host, which takes its data options from it: the folder is built first
    // and destroyed after the host.
    TestSupport::TempFolder folder;
    TestSupport::ShippedServicesHost host;
    CheatService* cheats = nullptr;
    Geartide::Data::PlayerDataManager* wallet = nullptr;
};

TEST_F(CheatServiceTest, TheStartShowsNoGroupTheConsolesFirstCommandShowsThemAll) {
    EXPECT_TRUE(DebugConsole::GroupNames().empty());
    EXPECT_EQ(cheats->PlayerCheats(), nullptr);
    const std::string list = Run("list");
    // Compared as a whole vector, so the order of the groups counts too.
    EXPECT_EQ(DebugConsole::GroupNames(), (std::vector<std::string>{"PlayerDataCheats", "SkinCheats", "AdsCheats",
                                                                    "AnalyticsCheats", "TimescaleCheats"}));
    // Each text is searched for anywhere in the listing: a property is followed by its category
    // and label in brackets, a button by "(button)".
    for (const char* line : {"PlayerDataCheats.Gems [Currency / Gems]", "SkinCheats.SkinId [Skins / Skin Id]",
                             "AdsCheats.SkipInterstitial [Ads / Skip interstitial]",
                             "AdsCheats.SkipRewardAds [Ads / Skip reward ads]",
                             "AnalyticsCheats.EnableAnalyticsLog [Analytics / EnableAnalyticsLog]",
                             "TimescaleCheats.TimeScale [Time Scale / Time Scale]", "PlayerDataCheats.UpgradeLevel (button)"})
        EXPECT_NE(list.find(line), std::string::npos) << line;
    // The groups leave the console with the service.
    cheats->OnUnregistered();
    EXPECT_TRUE(DebugConsole::GroupNames().empty());
}

TEST_F(CheatServiceTest, TheBalancesAreReadAndSetThroughTheirProperties) {
    struct Case {
        const char* property;
        Geartide::Currency currency;
    };
    for (const Case& c : {Case{"Bucks", Geartide::Currency::Bucks}, Case{"Gems", Geartide::Currency::Gems},
                          Case{"ExperienceTokens", Geartide::Currency::ExperienceTokens}}) {
        SCOPED_TRACE(c.property);
        const std::string name = std::string("PlayerDataCheats.") + c.property;
        EXPECT_EQ(Run(name + " 777"), name + " = 777");
        EXPECT_EQ(wallet->GetQuantity(c.currency), 777);
        // Changed without the console, so the next read gives 0 only if the property asks the
        // wallet again instead of keeping the 777 typed before.
        wallet->Set(0, c.currency, Geartide::CurrencyBarUpdateType::None, Geartide::Analytics::GamePlacement::Setup, false);
        EXPECT_EQ(Run(name), name + " = 0");
        EXPECT_THROW(Run(name + " lots"), std::invalid_argument);
        EXPECT_EQ(Run(name), name + " = 0");
    }
}

TEST_F(CheatServiceTest, UpgradeLevelSetsTheExperienceJustPastTheNextLevelAndStopsAtTheLast) {
    Run("list");
    struct Case {
        int32_t level;
        int32_t experience;
    };
    // The shipped levels need 0, 20, 50, ... 520.
    for (const Case& c : {Case{1, 21}, Case{2, 51}, Case{9, 521}, Case{10, 521}}) {
        SCOPED_TRACE(c.level);
        wallet->SetLevel(c.level);
        // From level 1 the next level needs 20, so the result is 20 + 1 = 21; from level 9 it is
        // 520 + 1 = 521. Level 10 has no next level and ends on the same 521.
        Run("PlayerDataCheats.UpgradeLevel");
        EXPECT_EQ(wallet->Experience(), c.experience);
    }
}

TEST_F(CheatServiceTest, CompletingTheTutorialsCompletesEveryOneAndQuits) {
    Run("PlayerDataCheats.CompleteTutorial");
    auto* tutorials = Services::Get<Geartide::DataService>()->Tutorial();
    for (auto id : {Geartide::Tutorials::TutorialId::Part1, Geartide::Tutorials::TutorialId::PurchaseBox,
                    Geartide::Tutorials::TutorialId::Quests, Geartide::Tutorials::TutorialId::ShopReward})
        EXPECT_TRUE(tutorials->IsTutorialStepCompleted(id)) << Geartide::Tutorials::NameOf(id);
    EXPECT_TRUE(host.QuitRequested());
}

TEST_F(CheatServiceTest, ResettingTheDataEmptiesTheDataFolderAndThePreferences) {
    Engine::PlayerPrefs::SetInt("SomeKey", 3);
    wallet->SetGems(5);
    // Makes sure there is something to delete, or finding the folder empty afterwards would prove
    // nothing.
    ASSERT_FALSE(std::filesystem::is_empty(folder.Path()));
    Run("PlayerDataCheats.ResetData");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SomeKey"));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ADD_FAILURE() << "left in the data folder: " << entry.path().filename();
    EXPECT_FALSE(host.QuitRequested());
}

TEST_F(CheatServiceTest, TheTimeScaleTakesOnlyValuesAboveZero) {
    struct Case {
        const char* command;
        float scale;
    };
    for (const Case& c : {Case{"TimescaleCheats.TimeScale 3", 3}, Case{"TimescaleCheats.TimeScale 0", 3},
                          Case{"TimescaleCheats.TimeScale -2", 3}, Case{"TimescaleCheats.FastTimeScale", 20},
                          Case{"TimescaleCheats.SlowTimeScale", 0.5f}, Case{"TimescaleCheats.ResetTimeScale", 1}}) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        // The cases share one running scale, so their order matters: 0 and -2 are refused and
        // leave the 3 set by the first case. The expected values are exact in a float, so plain
        // equality holds.
        EXPECT_EQ(Engine::Time::TimeScale(), c.scale);
    }
}

TEST_F(CheatServiceTest, TheSkinIdFollowsTheWornSkinAndIsWornOrOwnedOnRequest) {
    auto* skins = Services::Get<Geartide::SkinService>();
    Run("list");
    EXPECT_EQ(Run("SkinCheats.SkinId"), "SkinCheats.SkinId = " + skins->SkinId());
    // Typing an id picks the skin that the two buttons below act on; it does not unlock it, as the
    // next check shows.
    Run("SkinCheats.SkinId Mechanic_Girl");
    auto* owned = Services::Get<Geartide::DataService>()->Skins();
    EXPECT_FALSE(owned->IsSkinUnlocked("Mechanic_Girl"));
    Run("SkinCheats.UnlockSkin");
    EXPECT_TRUE(owned->IsSkinUnlocked("Mechanic_Girl"));
    Run("SkinCheats.SetSkin");
    EXPECT_EQ(skins->SkinId(), "Mechanic_Girl");
    // Worn through the service this time, yet the property reports the new id in place of the one
    // typed earlier.
    skins->SetSkin("Mechanic");
    EXPECT_EQ(Run("SkinCheats.SkinId"), "SkinCheats.SkinId = Mechanic");
}

TEST_F(CheatServiceTest, TheAdvertAndAnalyticsSwitchesAreTheServicesOwn) {
    auto* ads = Services::Get<Geartide::Ads::AdsService>();
    Run("AdsCheats.SkipInterstitial true");
    Run("AdsCheats.SkipRewardAds 1");
    EXPECT_TRUE(ads->IsSkipInterstitial());
    EXPECT_TRUE(ads->IsSkipReward());
    Run("AdsCheats.SkipInterstitial false");
    EXPECT_FALSE(ads->IsSkipInterstitial());
    // The switches take true and false as well as 1 and 0; a word such as "maybe" throws and does
    // not count as false.
    EXPECT_THROW(Run("AdsCheats.SkipRewardAds maybe"), std::invalid_argument);

    Run("AnalyticsCheats.EnableAnalyticsLog true");
    EXPECT_TRUE(Geartide::Analytics::AnalyticsService::EnableAnalyticsLog());
    Run("AnalyticsCheats.EnableAnalyticsLog 0");
    EXPECT_FALSE(Geartide::Analytics::AnalyticsService::EnableAnalyticsLog());
}

TEST_F(CheatServiceTest, AnInputScriptsDebugStepsRunOnTheConsoleAndABadOneIsAWarning) {
    std::istringstream text("0.1 debug PlayerDataCheats.Gems 42\n0.2 debug NoSuchGroup.Thing\n0.3 debug AdsCheats.ShowInter x\n");
    Engine::InputScript script = Engine::InputScript::Parse(text, "cheats.input");
    // The steps are applied at once, without waiting for their times. An error that Run would
    // throw becomes a warning with the script's line number here, so the third step is still
    // reached after the second one fails.
    for (const auto& step : script.Steps()) Engine::InputScript::Apply(step);
    EXPECT_EQ(wallet->Gems(), 42);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Log, "[DebugConsole] PlayerDataCheats.Gems = 42"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Input script line 2: debug console: no option group NoSuchGroup"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Input script line 3: debug console: the button AdsCheats.ShowInter takes no value"));
    std::istringstream empty("0.1 debug   \n");
    // A debug step with no command after it is rejected while parsing, before there is a step to
    // apply.
    EXPECT_THROW(Engine::InputScript::Parse(empty, "empty.input"), std::runtime_error);
}

}  // namespace
