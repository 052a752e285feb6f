// The level-up service: which levels it offers, the summed rewards of the levels gained, and one
// popup at a time over the shipped levels, whose rewards are taken once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "Scripts/Data/PlayerData.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/GameTypes.h"
#include "Scripts/UI/Popup/LevelUp/UnlockContentView.h"
#include "Scripts/UI/Popup/LevelUp/CurrencyRewardView.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "game/Scripts/UI/Popup/LevelUp/LevelUpTestSupport.h"
#include "support/ConfigsTestSupport.h"
#include "support/TypeRegistration.h"

namespace {

using namespace Geartide;
using Configs::ContentModel;
using Configs::GlobalLevel::ContentType;
using Resources = std::vector<std::pair<Currency, int32_t>>;

// Builds one entry of the levels config as JSON. Both arrays are written even when empty, so a
// level without rewards or content still has its fields.
nlohmann::json Level(int exp, const Resources& currencies, const std::vector<ContentModel>& contents = {}) {
    nlohmann::json level{{"_requiredExp", exp}, {"_currencies", nlohmann::json::array()}, {"_newContents", nlohmann::json::array()}};
    for (const auto& [currency, amount] : currencies)
        level["_currencies"].push_back({{"_currency", ToString(currency)}, {"_amount", amount}});
    // Indexed by the number of the content type, so the order of these names has to follow the
    // enum's values. A new type needs its name here too, or the index runs past the array.
    const char* types[] = {"None", "Vehicle", "Design", "Area", "Character"};
    for (const ContentModel& content : contents)
        level["_newContents"].push_back({{"_type", types[static_cast<int>(content.Type())]}, {"_name", content.Name()}});
    return level;
}

TEST(LevelUpLevels, TheLevelsGainedSumTheirCurrenciesInFirstAppearanceOrderAndListTheirContentInLevelOrder) {
    TestSupport::RegisterTypes(&Geartide::RegisterTypes);
    Configs::LevelsConfig config;
    // Positions count from 0 and the entry at position i holds the rewards for reaching level i +
    // 1. The required experience of 10 times the position makes the entries easy to tell apart:
    // the one with 30 is at position 3 and pays for level 4.
    config.FromJson({{"_levelConfigs",
                      {Level(0, {}), Level(10, {{Currency::Bucks, 50}}, {{ContentType::Area, "Storage"}}),
                       Level(20, {{Currency::Bucks, 100}}),
                       Level(30, {{Currency::Bucks, 5}, {Currency::Gems, 1}}, {{ContentType::Vehicle, "Scooter"}}),
                       Level(40, {{Currency::Gems, 2}, {Currency::Bucks, 7}}, {{ContentType::Character, "Mechanic"}}),
                       Level(50, {{Currency::Stones, 3}}, {{ContentType::Design, "Neon"}, {ContentType::Area, "Garage"}}),
                       Level(60, {{Currency::Bucks, 1}})}}});
    struct Case {
        const char* name;
        int32_t saved, next;
        Resources resources;
        std::vector<ContentModel> contents;
    };
    // The entries read run from the saved level up to, but not including, the next one. From 3 to
    // 6 these are positions 3, 4 and 5: Bucks 5 + 7 = 12, Gems 1 + 2 = 3 and Stones 3. From 6 to 9
    // only position 6 exists among the seven entries, so the sum stops there with 1 Bucks.
    const Case cases[] = {
        {"three levels at once: entries 3 to 5", 3, 6, {{Currency::Bucks, 12}, {Currency::Gems, 3}, {Currency::Stones, 3}},
         {{ContentType::Vehicle, "Scooter"}, {ContentType::Character, "Mechanic"}, {ContentType::Design, "Neon"}, {ContentType::Area, "Garage"}}},
        {"two levels both giving bucks", 1, 3, {{Currency::Bucks, 150}}, {{ContentType::Area, "Storage"}}},
        {"one level", 4, 5, {{Currency::Gems, 2}, {Currency::Bucks, 7}}, {{ContentType::Character, "Mechanic"}}},
        {"the earned level past the last entry", 6, 9, {{Currency::Bucks, 1}}, {}},
        {"the saved level at the number of entries", 7, 8, {}, {}},
        {"the saved level above it", 9, 8, {}, {}},
        {"the earned level below the saved one", 5, 3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelUpPopupData data = LevelUpService::CollectLevels(c.saved, c.next, config);
        // The level asked for is passed on unchanged, even when it lies past the last entry or
        // below the saved level.
        EXPECT_EQ(data.Level, c.next);
        // The comparison includes the order. In the first case Bucks stay ahead of Gems because
        // position 3 names them first, although position 4 lists Gems before Bucks.
        EXPECT_EQ(data.Resources, c.resources);
        EXPECT_EQ(data.ContentToUnlock, c.contents);
    }
}

// The service over levels of the test's own, with the data service it reads the player from, each
// on a host of its own.
struct OwnLevels {
    // The configs and the data service are started before the level-up service registers, since it
    // works from both. The saved level and the experience go in last, on the player the started
    // data service holds.
    OwnLevels(const std::vector<int>& requiredExp, int32_t savedLevel, int32_t experience) {
        host.BootEmpty();
        configs.Serve("11111111111111111111111111111111", "LevelsConfig", TestSupport::LevelsJson(requiredExp), true);
        configs.Start();
        Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Result();
        Tools::Services::RegisterService(service);
        service.OnRegistered(progresses).Result();
        data.Player()->SetLevel(savedLevel);
        data.Player()->SetExperience(experience);
    }
    // A destructor's body runs before the members are destroyed, so the service is unregistered
    // while the data service, the configs and the host still exist.
    ~OwnLevels() { service.OnUnregistered(); }

    // Members are destroyed in reverse order of declaration, so the host has to stay first to
    // outlive the services made on it.
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    DataService data;
    LevelUpService service;
};

TEST(LevelUpOffers, OnlyALevelAboveTheSavedOneIsOffered) {
    TestSupport::RegisterTypes(&Geartide::RegisterTypes);
    struct Case {
        const char* name;
        std::vector<int> levels;
        int32_t saved, experience;
        bool offered;
    };
    // A threshold counts as reached when the experience equals it. With levels at 0, 50 and 100,
    // an experience of 60 earns level 2 and 100 earns level 3. The offer then depends on the saved
    // level: 60 is offered over a saved 1, but not over 2 or 3.
    const Case cases[] = {
        {"a level above the saved one", {0, 50, 100}, 1, 60, true},
        {"two levels above it", {0, 50, 100}, 1, 100, true},
        {"the saved level", {0, 50, 100}, 2, 60, false},
        // The saved level reads at least 1: an earned 0 would differ from it at every change.
        {"experience short of the first level", {10, 50}, 1, 0, false},
        {"a saved level of 0 and experience short of the first level", {10, 50}, 0, 5, false},
        {"no levels", {}, 1, 100, false},
        // Taking it would store the lower level and pay the levels between again later.
        {"a level below the saved one", {0, 50, 100}, 3, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Host and services are built anew for each case and torn down at the end of the pass,
        // before the next case registers its own.
        OwnLevels run(c.levels, c.saved, c.experience);
        EXPECT_EQ(run.service.ShouldShowLevelUp(), c.offered);
        // Holds for every case, also with an empty list or with experience below the first
        // threshold, where no level is earned.
        EXPECT_GE(run.service.Level(), 1);
    }
}

// The shipped levels: 0, 20, 50, 75, 100, 150 and 220 experience for levels 1 to 7.
using LevelUpFlow = LevelUpTests::LevelUpTest;

// Collects the texts in a fixed order, unlocked content first and currency amounts after it, so
// one comparison covers both lists and their order.
std::vector<std::string> Texts(const LevelUpPopup& popup) {
    std::vector<std::string> texts;
    for (const auto& view : popup.UnlockContent().Views()) texts.push_back(view->AmountText()->Value());
    for (const auto& view : popup.CurrencyRewards().Views()) texts.push_back(view->AmountText()->Value());
    return texts;
}

TEST_F(LevelUpFlow, FromSavedLevelThreeExperienceForLevelSixOpensOnePopupWhoseRewardsAreTakenOnce) {
    player->SetLevel(3);
    player->SetExperience(60);
    // Checks the starting point: 60 experience lies between 50 and 75, which is level 3, the saved
    // one. A popup here would spoil the count of openings below.
    ASSERT_FALSE(WaitShown(30)) << "level 3 is the earned one";
    // The balances are noted before the popup opens, so the later checks measure what was paid and
    // don't depend on the starting wallet.
    const int32_t bucks = player->Bucks(), gems = player->Gems();
    int levelChanges = 0;
    Engine::ScopedSubscription changes = player->LevelChanged.Subscribe([&] { ++levelChanges; });

    // Experience adds to what the player has: 60 + 100 = 160, between 150 and 220, so level 6 is
    // earned and the rewards of levels 4, 5 and 6 are summed in one popup.
    Experience(100);
    ASSERT_TRUE(WaitShown());
    LevelUpPopup* popup = Shown();
    EXPECT_EQ(popup->GetData().Level, 6);
    EXPECT_EQ(popup->GetData().Resources, (Resources{{Currency::Gems, 30}, {Currency::Bucks, 600}}));
    EXPECT_EQ(popup->GetData().ContentToUnlock,
              (std::vector<ContentModel>{{ContentType::Character, "StaffTraining"}, {ContentType::Vehicle, "Scooter"},
                                         {ContentType::Character, "StaffMastery"}}));
    EXPECT_EQ(popup->TitleText()->Value(), "6");
    EXPECT_EQ(Texts(*popup), (std::vector<std::string>{"Train your staff and the desk to their next level.",
                                                       "Ride faster for a while.",
                                                       "Train your staff and the desk to their top level.", "30", "600"}));
    EXPECT_EQ(player->Level(), 3) << "the level waits for the rewards to be taken";

    // More experience while it is open opens no second popup.
    Experience(5);
    // The total is now 170, still level 6, so the open popup's level stays right while these
    // changes arrive.
    Experience(5);
    host.RunFrames(30);
    EXPECT_EQ(openings, 1);

    ASSERT_TRUE(Take());
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(player->Level(), 6);
    // The level goes from 3 to 6 in one step. Storing 4 and 5 on the way would raise the event
    // three times.
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(player->Bucks(), bucks + 600);
    EXPECT_EQ(player->Gems(), gems + 30);
    // Loads the player's file again, so this checks what was stored and not just the value in
    // memory.
    auto saved = Data::Storage::LoadData<Data::PlayerData>(player->RelativeFilePath());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Level.Value(), 6);
    // The experience changes it missed find the level taken: nothing more is offered or paid.
    host.RunFrames(300);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(player->Bucks(), bucks + 600);

    // The next level is offered alone.
    Experience(220 - player->Experience());
    // The step above adds 50 to the 170 and lands exactly on 220, the threshold of level 7.
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Shown()->GetData().Level, 7);
    EXPECT_EQ(Shown()->GetData().Resources, (Resources{{Currency::Gems, 15}, {Currency::Bucks, 300}}));
    EXPECT_TRUE(Shown()->GetData().ContentToUnlock.empty());
    EXPECT_EQ(openings, 2);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
    // Every entry that is not a plain log fails the test, and each is reported with its own
    // message.
    for (const auto& entry : host.Log())
        if (entry.type != Engine::LogType::Log) ADD_FAILURE() << entry.message;
}

TEST_F(LevelUpFlow, ClosedWithoutTakingTheLevelStaysAndTheNextExperienceChangeOffersItAgain) {
    const int32_t bucks = player->Bucks();
    // 30 experience lies between 20 and 50, so level 2 is offered over the saved 1.
    Experience(30);
    ASSERT_TRUE(WaitShown());
    Shown()->BackPressed();
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(player->Bucks(), bucks);
    host.RunFrames(120);
    EXPECT_EQ(openings, 1) << "not again before the experience changes";

    // 31 is still level 2. No new threshold is crossed, so the change of experience alone has to
    // bring the offer back.
    Experience(1);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Shown()->GetData().Level, 2);
    EXPECT_EQ(openings, 2);
}

TEST_F(LevelUpFlow, ASavedLevelOfZeroOrAboveTheEarnedOneIsNeitherOfferedNorStored) {
    player->SetLevel(0);
    // Three changes give 15 experience in total, short of the 20 that level 2 needs, so the earned
    // level stays 1 throughout.
    for (int i = 0; i < 3; ++i) Experience(5);
    host.RunFrames(60);
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(player->Level(), 1);
    auto saved = Data::Storage::LoadData<Data::PlayerData>(player->RelativeFilePath());
    ASSERT_NE(saved, nullptr);
    // The player reads a stored 0 as 1, as the check above shows. Only the saved data tells
    // whether that 1 was written back.
    EXPECT_EQ(saved->Level.Value(), 0) << "nothing stored";

    player->SetLevel(5);
    // 15 + 40 = 55, between 50 and 75, which earns level 3.
    Experience(40);
    host.RunFrames(60);
    EXPECT_EQ(openings, 0) << "level 3 is earned, 5 is kept";
    EXPECT_EQ(player->Level(), 5);
}

}  // namespace
