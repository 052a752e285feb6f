// The player's wallet and level.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Data/Storage.h"
#include "support/ConfigsTestSupport.h"

namespace {

using namespace DataTests;
using Geartide::Currency;
using Geartide::CurrencyBarUpdateType;
using Geartide::GameResource;
using Geartide::Analytics::GamePlacement;
using Geartide::Data::CurrencyTransactionInfo;
using Geartide::Data::PlayerData;
using Geartide::Data::PlayerDataManager;
using Geartide::Data::Storage;

constexpr auto Apply = CurrencyBarUpdateType::Apply;

// A top bar with entries for bucks and gems that records what it was asked to show.
class RecordingTopBar : public Geartide::Data::ITopBar {
public:
    // Holds a pointer to a list it does not own, null until the bar's constructor sets it. Both
    // entries append to that one list, so it keeps the order of calls across currencies.
    struct Entry : Geartide::Data::ICurrencyIndicator {
        std::vector<std::string>* calls = nullptr;
        Engine::Task<void> Apply(float duration, float delay, bool undo) override {
            // std::to_string prints 0.8f as "0.800000", and the first three characters leave
            // "0.8". The text is cut, not rounded.
            calls->push_back("Apply " + std::to_string(duration).substr(0, 3) + " " + std::to_string(delay).substr(0, 3) +
                             (undo ? " undo" : ""));
            // The task is already completed, so showing a change involves no waiting in these
            // tests.
            return Engine::Task<void>::CompletedTask();
        }
        void ApplyInstantly() override { calls->push_back("ApplyInstantly"); }
    };
    // The entries point into this same object, so a copied bar would go on writing to the
    // original's list.
    RecordingTopBar() { bucks.calls = gems.calls = &calls; }
    Geartide::Data::ICurrencyIndicator* Get(Currency currency) override {
        if (currency == Currency::Bucks) return &bucks;
        if (currency == Currency::Gems) return &gems;
        // Currencies other than bucks and gems have no indicator here; the Stones step of the top
        // bar test relies on this null.
        return nullptr;
    }
    std::vector<std::string> calls;
    Entry bucks, gems;
};

class Wallet : public ::testing::Test {
protected:
    // Level 1 starts at 0 experience, level 2 at 100 and level 3 at 250.
    void SetUp() override { UseLevels({0, 100, 250}); }

    // Can be called again within a test: it swaps in a new config service and then a new manager
    // reading from it. The data folder stays the same, so a file saved earlier is still there.
    void UseLevels(const std::vector<int>& requiredExp) {
        configs = std::make_unique<TestSupport::ScriptedConfigsService>();
        configs->Serve("11111111111111111111111111111111", "LevelsConfig", TestSupport::LevelsJson(requiredExp), true);
        Brannock::Progresses progresses;
        configs->OnRegistered(progresses).Result();
        player = std::make_unique<PlayerDataManager>(configs.get());
    }

    // The record in the player's file; nothing before the first save.
    std::unique_ptr<PlayerData> Saved() { return Storage::LoadData<PlayerData>(player->RelativeFilePath()); }

    // Writes down each event, with the bucks balance the file held when it was raised.
    void Journal() {
        // Reads the file at the moment of the event. An entry with the new balance therefore shows
        // that the save came before the event, and "none" would mean there was no file yet.
        auto fileBucks = [this] {
            auto saved = Saved();
            return saved ? std::to_string(saved->Bucks.Value()) : std::string("none");
        };
        // The capture copies fileBucks, because the local lambda is gone by the time the event is
        // raised.
        player->CurrencyChanged.Subscribe([=, this] { journal.push_back("Changed file=" + fileBucks()); });
        player->LevelExperienceChanged.Subscribe([this] { journal.push_back("LevelExperienceChanged"); });
        player->LevelChanged.Subscribe([this] { journal.push_back("LevelChanged"); });
        player->CurrencyReceived.Subscribe([this](const CurrencyTransactionInfo& i) { journal.push_back("Received " + Text(i)); });
        player->CurrencySpent.Subscribe([this](const CurrencyTransactionInfo& i) { journal.push_back("Spent " + Text(i)); });
    }
    static std::string Text(const CurrencyTransactionInfo& info) {
        return info.ToString() + " @" + info.GamePlacementName() + (info.TrackAnalytics ? " tracked" : "");
    }

    // Members are initialised in this order: the host is started from the folder, so the folder
    // must come first. Destruction runs backwards, so the manager goes before the config service
    // it was given a raw pointer to.
    DataFolder folder;
    std::unique_ptr<Engine::TestHost> host = folder.StartHost();
    std::unique_ptr<TestSupport::ScriptedConfigsService> configs;
    std::unique_ptr<PlayerDataManager> player;
    std::vector<std::string> journal;
};

TEST_F(Wallet, SpendingMoreThanTheBalanceLeavesZeroAndReportsTheRequestedAmountAfterTheSave) {
    // Set before Journal() subscribes, so this change leaves no entry in the journal.
    player->SetBucks(20);
    Journal();
    EXPECT_EQ(player->Spend(30, Currency::Bucks, GamePlacement::Marker, Apply, true), 0);
    EXPECT_EQ(player->Bucks(), 0);
    // The total counts the 30 asked for, although only 20 could be taken from the balance.
    EXPECT_EQ(player->GetSpentCurrency(Currency::Bucks), 30);
    EXPECT_EQ(journal, (std::vector<std::string>{"Changed file=0",
                                                 "Spent Amount:30, TotalBefore:20, Currency:Bucks @Marker tracked"}));
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SpentCurrencyData.Bucks.Value(), 30);
}

TEST_F(Wallet, ReceivingExperienceRaisesChangedThenLevelExperienceThenReceivedAndKeepsTheLevel) {
    Journal();
    EXPECT_EQ(player->Receive(GameResource(150, Currency::Experience), GamePlacement::Tips,
                              CurrencyBarUpdateType::None, false),
              150);
    // The bucks in the file are 0 because only experience changed; "none" would mean that the
    // event came before the save.
    EXPECT_EQ(journal, (std::vector<std::string>{"Changed file=0", "LevelExperienceChanged",
                                                 "Received Amount:150, TotalBefore:0, Currency:Experience @Tips"}));
    // 150 is past level 2's threshold of 100, yet receiving experience does not move the stored
    // level.
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(Saved()->Experience.Value(), 150);
}

TEST_F(Wallet, BalanceChangesByOperation) {
    // The answer is what the call returned: the new balance for Adjust and Set, and 1 or 0 for
    // TrySpend. The spent amount is the running total after the call.
    struct Case {
        const char* name;
        int32_t start;
        std::function<int32_t(PlayerDataManager&)> change;
        int32_t answer, balance, spent;
        std::vector<std::string> events;
    };
    const auto none = CurrencyBarUpdateType::None;
    const auto at = GamePlacement::Shop;
    // Set reports only the difference: from 200 to 500 is 300 received, and from 200 to 50 is 150
    // spent. Refused and zero changes raise no event at all.
    std::vector<Case> cases = {
        {"zero adjustment", 40, [&](auto& p) { return p.Adjust(0, Currency::Gems, at, none, true); }, 40, 40, 0, {}},
        {"try-spend of exactly the balance", 40,
         [&](auto& p) { return int32_t(p.TrySpend(40, Currency::Gems, at, none, true)); }, 1, 0, 40,
         {"Changed file=0", "Spent Amount:40, TotalBefore:40, Currency:Gems @Shop tracked"}},
        {"try-spend of more than the balance", 40,
         [&](auto& p) { return int32_t(p.TrySpend(GameResource(41, Currency::Gems), at, none, true)); }, 0, 40, 0, {}},
        {"set above the balance receives the difference", 200,
         [&](auto& p) { return p.Set(500, Currency::Gems, none, at, false); }, 500, 500, 0,
         {"Changed file=0", "Received Amount:300, TotalBefore:200, Currency:Gems @Shop"}},
        {"set below the balance spends the difference", 200,
         [&](auto& p) { return p.Set(50, Currency::Gems, none, at, false); }, 50, 50, 150,
         {"Changed file=0", "Spent Amount:150, TotalBefore:200, Currency:Gems @Shop"}},
        {"a list of resources adjusts each in order", 10,
         [&](auto& p) {
             // Worked through in order, 10 + 5 = 15 and 15 - 3 = 12. The second event's
             // TotalBefore is 15, and the negative amount adds 3 to the spent total.
             std::vector<GameResource> list{GameResource(5, Currency::Gems), GameResource(-3, Currency::Gems)};
             p.Adjust(list, at, none, true);
             return p.Gems();
         },
         12, 12, 3,
         {"Changed file=0", "Received Amount:5, TotalBefore:10, Currency:Gems @Shop tracked", "Changed file=0",
          "Spent Amount:3, TotalBefore:15, Currency:Gems @Shop tracked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetGems(c.start);
        // Empties the previous case's entries; the starting balance was set before subscribing, so
        // it is not recorded either.
        journal.clear();
        Journal();
        EXPECT_EQ(c.change(*player), c.answer);
        EXPECT_EQ(player->Gems(), c.balance);
        EXPECT_EQ(player->GetSpentCurrency(Currency::Gems), c.spent);
        EXPECT_EQ(journal, c.events);
        // The new manager has no subscribers, so the next Journal() does not write entries twice.
        // Removing the file keeps one case's spent gems out of the next case's total.
        player = std::make_unique<PlayerDataManager>(configs.get());  // a fresh record each case
        player->RemoveFile();
    }
}

TEST_F(Wallet, AZeroAdjustmentWritesNoFile) {
    // The balance comes back unchanged and nothing is saved, even with a bar update and tracking
    // asked for.
    EXPECT_EQ(player->Receive(0, Currency::Bucks, GamePlacement::Setup, Apply, true), 0);
    EXPECT_FALSE(player->HasData());
}

TEST_F(Wallet, CurrenciesWithoutABalanceReadZeroAndCannotChange) {
    for (Currency currency : {Currency::Unknown, Currency::Tips, Currency::CarPart, Currency::Snack}) {
        SCOPED_TRACE(Geartide::ToString(currency));
        EXPECT_EQ(player->GetQuantity(currency), 0);
        EXPECT_TRUE(player->IsEnough(0, currency));
        EXPECT_FALSE(player->IsEnough(GameResource(1, currency)));
        // A zero amount returns 0 for these currencies, while the 5 below needs a balance to
        // change and throws.
        EXPECT_EQ(player->Adjust(0, currency, GamePlacement::Setup, Apply, true), 0);
        EXPECT_THROW(player->Receive(5, currency, GamePlacement::Setup, Apply, true), std::out_of_range);
        EXPECT_THROW(player->GetSpentCurrency(currency), std::out_of_range);
    }
    // The failed calls threw before anything was saved.
    EXPECT_FALSE(player->HasData());
}

TEST_F(Wallet, TheLevelIsStoredAndTheProgressFollowsTheExperience) {
    // A stored level of 0 reads as 1.
    EXPECT_EQ(player->Level(), 1);  // stored 0
    player->SetExperience(150);
    EXPECT_EQ(player->CalculateCurrentLevel(), 2);
    EXPECT_EQ(player->Level(), 1);
    // Level 2 runs from 100 to 250, so 150 gives (150 - 100) / (250 - 100) = 1/3.
    EXPECT_FLOAT_EQ(player->CalculateProgressForLevel(2), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(player->CalculateProgressForLevel(1), 1.0f);  // past level 2's 100, clamped
    // Level 3 is the last one; with no next threshold to head for, its progress is full.
    EXPECT_FLOAT_EQ(player->CalculateProgressForLevel(3), 1.0f);
    // Levels count from 1, so 0 has no threshold to start from.
    EXPECT_THROW(player->CalculateProgressForLevel(0), std::out_of_range);

    Journal();
    player->SetLevel(2);
    EXPECT_EQ(journal, std::vector<std::string>{"LevelChanged"});
    EXPECT_EQ(Saved()->Level.Value(), 2);
    // The progress is taken for the stored level, now 2. With level 1 still stored it would be
    // clamped to 1.
    EXPECT_FLOAT_EQ(player->LevelProgress(), 1.0f / 3.0f);
    // Reaching a threshold exactly is enough for its level.
    player->SetExperience(250);
    EXPECT_EQ(player->CalculateCurrentLevel(), 3);
}

TEST_F(Wallet, LevelsFromTheConfig) {
    struct Case {
        std::vector<int> required;
        int32_t experience, level;
    };
    // The level is the number of thresholds reached: 5 is below the first of {10, 100} and gives
    // 0, and 9999 passes the three of {0, 100, 250} and gives 3.
    for (const auto& c : std::vector<Case>{{{}, 500, 0}, {{0}, 0, 1}, {{0, 100}, 99, 1}, {{0, 100}, 100, 2},
                                           {{10, 100}, 5, 0}, {{0, 100, 250}, 9999, 3}}) {
        SCOPED_TRACE(testing::PrintToString(c.required) + " with " + std::to_string(c.experience));
        UseLevels(c.required);
        // Overwrites whatever experience the previous case left in the shared folder.
        player->SetExperience(c.experience);
        EXPECT_EQ(player->CalculateCurrentLevel(), c.level);
    }
}

TEST_F(Wallet, WithoutALevelsConfigThereAreNoLevels) {
    // Made without a config service; its level is 0 and its progress full instead of an error.
    PlayerDataManager alone;
    alone.SetExperience(1000);
    EXPECT_EQ(alone.CalculateCurrentLevel(), 0);
    EXPECT_FLOAT_EQ(alone.LevelProgress(), 1.0f);
}

TEST_F(Wallet, TheTopBarShowsEachChangeAsAsked) {
    RecordingTopBar bar;
    player->SetTopBar(&bar);
    const auto at = GamePlacement::Setup;
    player->Receive(10, Currency::Bucks, at, CurrencyBarUpdateType::Apply, false);
    // The gem balance is already 0, but the bar is still asked to show the spend.
    player->Spend(5, Currency::Gems, at, CurrencyBarUpdateType::ApplyUndo, false);
    // The balance is 10 here, so this receives 20 and goes through the same bar update as a direct
    // Receive.
    player->Set(30, Currency::Bucks, CurrencyBarUpdateType::ApplyInstantly, at, false);
    player->Receive(10, Currency::Bucks, at, CurrencyBarUpdateType::None, false);
    player->Receive(10, Currency::Stones, at, CurrencyBarUpdateType::Apply, false);  // no entry
    player->SetBucks(99);  // setters do not show
    EXPECT_EQ(bar.calls, (std::vector<std::string>{"Apply 0.8 0.0", "Apply 0.8 0.0 undo", "ApplyInstantly"}));
}

TEST_F(Wallet, AnUnknownBarUpdateFailsDetachedAfterTheChangeWasSavedAndReported) {
    RecordingTopBar bar;
    player->SetTopBar(&bar);
    Journal();
    // 7 is not one of the update types used elsewhere in these tests. The caller still gets the
    // new balance, because the failure ends up in the log and is not thrown.
    EXPECT_EQ(player->Receive(10, Currency::Bucks, GamePlacement::Tips, static_cast<CurrencyBarUpdateType>(7), true), 10);
    EXPECT_EQ(journal.back(), "Received Amount:10, TotalBefore:0, Currency:Bucks @Tips tracked");
    EXPECT_EQ(Saved()->Bucks.Value(), 10);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Exception, "updateType") || host->HasLog(Engine::LogType::Error, "updateType"));
    EXPECT_TRUE(bar.calls.empty());
}

TEST_F(Wallet, ANewManagerReadsTheSavedBalances) {
    player->Receive(1250, Currency::Bucks, GamePlacement::Tips, Apply, true);
    player->Spend(GameResource(250, Currency::Bucks), GamePlacement::Marker, Apply, true);
    player->Receive(7, Currency::ExperienceTokens, GamePlacement::Setup, Apply, true);
    // Level 4 lies beyond the three levels of the config and is stored as given.
    player->SetLevel(4);
    // The first manager is still alive, so these values can only come from what it had already
    // saved: 1250 - 250 = 1000 bucks.
    PlayerDataManager again(configs.get());
    EXPECT_EQ(again.Bucks(), 1000);
    EXPECT_EQ(again.GetSpentCurrency(Currency::Bucks), 250);
    EXPECT_EQ(again.ExperienceTokens(), 7);
    EXPECT_EQ(again.Level(), 4);
}

}  // namespace
