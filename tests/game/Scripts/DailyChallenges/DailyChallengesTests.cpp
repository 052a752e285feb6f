// The daily challenges: the saved set's wire form, the weighted draw of the options, the set drawn
// each day, progress and claims, and the service that turns the game's events into progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../Data/Codec/CodecTestSupport.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Clock.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/DailyChallenges/DailyChallengesConfig.h"
#include "Scripts/DailyChallenges/DailyChallengesDataManager.h"
#include "Scripts/DailyChallenges/DailyChallengesService.h"
#include "Scripts/DailyChallenges/DailyChallengesTypes.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "support/ConfigsTestSupport.h"
#include "support/EngineTest.h"

namespace {

using namespace CodecTestSupport;
using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;
using Geartide::Currency;
using Geartide::GameResource;
using Geartide::DailyChallenges::DailyChallengesConfig;
using Geartide::DailyChallenges::DailyChallengesData;
using Geartide::DailyChallenges::DailyChallengesDataManager;
using Geartide::DailyChallenges::DailyChallengesService;
using Geartide::DailyChallenges::TaskModel;
using Geartide::DailyChallenges::TaskType;

// Used by the service tests only; the data tests hand their config straight to Init.
constexpr const char* kConfigGuid = "d0000000000000000000000000000061";

// The chance is a weight, not a probability, so the options of a kind need not add up to 1.
nlohmann::json Option(const std::string& id, int target, float chance, int gems = 5) {
    return {{"_taskId", id}, {"_completionAmount", target}, {"_isShow", true}, {"_chance", chance},
            {"_reward", {{"_currency", "Gems"}, {"_amount", gems}}}};
}

// Starting from an explicit array keeps the result a JSON array even when it holds no option or
// just one.
nlohmann::json Opts(const std::vector<nlohmann::json>& options) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& option : options) list.push_back(option);
    return list;
}

// Options for the kinds given (one each unless listed), targets by kind, descriptions by id.
nlohmann::json ConfigJson(const std::map<std::string, nlohmann::json>& kinds, int max, const std::string& refresh = "00:00:00") {
    nlohmann::json tasks = nlohmann::json::array();
    nlohmann::json descriptions = nlohmann::json::array();
    for (const auto& [kind, options] : kinds) {
        // Both dictionaries are stored as lists of Key/Value objects, not as plain JSON objects.
        tasks.push_back({{"Key", kind}, {"Value", options}});
        for (const auto& option : options)
            descriptions.push_back({{"Key", option["_taskId"]}, {"Value", "Do " + option["_taskId"].get<std::string>()}});
    }
    // The extra pair of braces makes the settings an array holding one object, which is the shape
    // the config expects.
    return {{"_dailyChallengesSettingsConfigs",
             {{{"_refreshTime", refresh}, {"_cooldown", 24}, {"_maxAmountChallenges", max},
               {"_reward", {{"_currency", "Bucks"}, {"_amount", 500}}}}}},
            {"_tasks", {{"_dictionary", tasks}}},
            {"_description", {{"_dictionary", descriptions}}}};
}

// The types are registered before the JSON is parsed. An invalid config throws out of this helper.
std::shared_ptr<DailyChallengesConfig> Config(const nlohmann::json& json) {
    Geartide::DailyChallenges::RegisterDailyChallengesTypes();
    auto config = std::make_shared<DailyChallengesConfig>();
    config->FromJson(json);
    return config;
}

// Every kind with one option "<kind>" of target 10.
std::map<std::string, nlohmann::json> AllKinds() {
    // There are sixteen kinds, so a maximum of 16 puts every one into the set. Four targets differ
    // from 10: 100 for "spend", 50 for "gems", 1 for "daily" and 1000 for "collect". A single
    // claimed daily reward therefore completes its task.
    return {{"MechanicUpgradeLevel", Opts({Option("mech", 10, 1)})}, {"StorekeeperUpgradeLevel", Opts({Option("store", 10, 1)})},
            {"SpendBucks", Opts({Option("spend", 100, 1)})},        {"SpendExperienceTokens", Opts({Option("tokens", 10, 1)})},
            {"SpendGems", Opts({Option("gems", 50, 1)})},            {"DailyRewardClaimed", Opts({Option("daily", 1, 1)})},
            {"VendingRefill", Opts({Option("vending", 10, 1)})},     {"VehicleUsage", Opts({Option("vehicle", 10, 1)})},
            {"BoxOpen", Opts({Option("open", 10, 1)})},              {"BoxUpgrade", Opts({Option("upgrade", 10, 1)})},
            {"NewAreaUnlocked", Opts({Option("area", 10, 1)})},      {"CompletedOrder", Opts({Option("order", 10, 1)})},
            {"FixedBreakage", Opts({Option("fix", 10, 1)})},         {"AbilityUpgrades", Opts({Option("ability", 10, 1)})},
            {"BroughtEngine", Opts({Option("engine", 10, 1)})},      {"CollectBucks", Opts({Option("collect", 1000, 1)})}};
}

TEST(DailyChallengesRecord, TheSetIsWrittenInMemberOrderWithTheRewardAsAmountThenCurrency) {
    // A blank record: the minimum date only (an empty list and false are not written).
    EXPECT_EQ(HexOf(DailyChallengesData{}), "0A 04 08 01 10 0F");
    DailyChallengesData data;
    data.EndSessionTime = DateTime(1970, 1, 2);
    TaskModel task;
    task.TaskType = TaskType::SpendGems;
    task.TaskId = "g5";
    task.IsClaimed = true;
    task.TargetAmount = 50;
    task.CurrentAmount = 30;
    task.Reward = GameResource(5, Currency::Gems);
    data.SessionTasks.push_back(task);
    data.IsMainRewardReceived = true;
    // Read from the left: 0A 02 holds the date, where 02 is the zigzag form of 1, one day after 1
    // January 1970. 12 12 opens a task of 18 bytes: kind 5, the id "g5", claimed, target 0x32 =
    // 50, progress 0x1E = 30, then a four-byte reward of amount 5 and currency 3. The last 18 01
    // is the main reward flag.
    const std::string hex = "0A 02 08 02 12 12 08 05 12 02 67 35 18 01 20 32 28 1E 32 04 08 05 10 03 18 01";
    EXPECT_EQ(HexOf(data), hex);
    const auto read = Geartide::Data::Codec::Decode<DailyChallengesData>(Bytes(hex));
    EXPECT_EQ(read.EndSessionTime, DateTime(1970, 1, 2));
    ASSERT_EQ(read.SessionTasks.size(), 1u);
    EXPECT_EQ(read.SessionTasks[0].TaskType, TaskType::SpendGems);
    EXPECT_EQ(read.SessionTasks[0].TaskId, "g5");
    EXPECT_TRUE(read.SessionTasks[0].IsClaimed);
    EXPECT_EQ(read.SessionTasks[0].TargetAmount, 50);
    EXPECT_EQ(read.SessionTasks[0].CurrentAmount, 30);
    EXPECT_EQ(read.SessionTasks[0].Reward, GameResource(5, Currency::Gems));
    EXPECT_TRUE(read.IsMainRewardReceived);
}

// The draw takes each option's chance off r in turn and stops at the first result below zero. The
// chances of a, b and c are 1, 1 and 2.
TEST(DailyChallengesContent, AnOptionIsChosenOnceTheDrawFallsBelowZeroAndTheLastOneOtherwise) {
    auto config = Config(ConfigJson({{"SpendGems", Opts({Option("a", 1, 1), Option("b", 1, 1), Option("c", 1, 2)})},
                                     {"BoxOpen", Opts({Option("z1", 1, 0), Option("z2", 1, 0)})}},
                                    2));
    struct Case {
        TaskType kind;
        float r;
        const char* chosen;
    };
    // With r = 1.0, a leaves exactly 0, which is not below zero, so b is chosen. With r = 2.0 the
    // rest goes 1, 0, -2 and gives c. With r = 4.0 it ends at 0, so the last option is the
    // fallback. Two chances of 0 never get below zero either, hence z2.
    const Case cases[] = {{TaskType::SpendGems, 0.0f, "a"}, {TaskType::SpendGems, 0.99f, "a"},
                          {TaskType::SpendGems, 1.0f, "b"}, {TaskType::SpendGems, 2.0f, "c"},
                          {TaskType::SpendGems, 4.0f, "c"}, {TaskType::BoxOpen, 0.0f, "z2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const auto* option = config->GetChallengeConfig(c.kind, c.r);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->TaskId(), c.chosen);
    }
    // A kind that the config does not list yields null, so callers have to check the result.
    EXPECT_EQ(config->GetChallengeConfig(TaskType::VendingRefill), nullptr);
    ASSERT_NE(config->GetDescription("b"), nullptr);
    EXPECT_EQ(*config->GetDescription("b"), "Do b");
    EXPECT_EQ(config->GetDescription("nobody"), nullptr);
    EXPECT_EQ(config->Settings().Reward(), GameResource(500, Currency::Bucks));
}

TEST(DailyChallengesContent, AConfigThatCannotDrawIsRefusedWhenLoaded) {
    nlohmann::json noSettings = ConfigJson({{"SpendGems", Opts({Option("a", 1, 1)})}}, 1);
    noSettings["_dailyChallengesSettingsConfigs"] = nlohmann::json::array();
    // The refused configs have no settings entry, a kind with an empty option list, and a kind
    // name that does not exist. Leaving a kind out entirely is allowed; listing it without options
    // is not.
    const nlohmann::json cases[] = {noSettings, ConfigJson({{"SpendGems", nlohmann::json::array()}}, 1),
                                    ConfigJson({{"NoSuchKind", Opts({Option("a", 1, 1)})}}, 1)};
    for (const auto& json : cases) {
        DailyChallengesConfig config;
        Geartide::DailyChallenges::RegisterDailyChallengesTypes();
        EXPECT_THROW(config.FromJson(json), std::invalid_argument) << json.dump();
    }
}

// A host with its data folder; the local clock two hours ahead of UTC.
class DailyChallengesDataTest : public TestSupport::EngineTest {
protected:
    DailyChallengesDataTest() {
        host.BootEmpty();
        Clock::SetLocalOffset(TimeSpan::FromHours(2));
    }
    // The clock is shared by the whole process, so it is released here for the tests that follow.
    ~DailyChallengesDataTest() override { Clock::Unfreeze(); }
    // Takes local time, while the host clock runs on UTC: with the two-hour offset, 14:00 becomes
    // 12:00 UTC. The offset therefore has to be set first, which the constructor does.
    void SetNow(DateTime local) { host.SetClock(Clock::ToUtc(local).WithKind(Engine::DateTimeKind::Utc)); }
    // Reads the file anew instead of asking the manager under test, so it shows what was really
    // stored. It throws when there is no file, which fails the test before an empty result can be
    // used.
    DailyChallengesData Saved() {
        auto saved = Geartide::Data::Storage::LoadData<DailyChallengesData>(DailyChallengesDataManager().RelativeFilePath());
        if (!saved) throw std::runtime_error("nothing saved");
        return *saved;
    }
    // Repeated kinds collapse in the set, so a size smaller than the list's reveals a duplicate.
    static std::set<TaskType> Kinds(const std::vector<TaskModel>& tasks) {
        std::set<TaskType> kinds;
        for (const auto& task : tasks) kinds.insert(task.TaskType);
        return kinds;
    }
    // Returns a copy, so the result stays valid when the list was a temporary one from Saved(). A
    // missing kind throws.
    static TaskModel Find(const std::vector<TaskModel>& tasks, TaskType kind) {
        for (const auto& task : tasks)
            if (task.TaskType == kind) return task;
        throw std::runtime_error("no task of that kind");
    }
};

TEST_F(DailyChallengesDataTest, EachDayDrawsAFullSetWithoutRepeatsAndOnlyFromKindsWithOptions) {
    SetNow(DateTime(2026, 3, 10, 14, 0, 0));
    struct Case {
        std::map<std::string, nlohmann::json> kinds;
        int max;
        size_t size;
    };
    // The set size is the smaller of the maximum and the number of kinds that have options: 5 of
    // 16, all 16, 3 when only three kinds exist for a maximum of 5, and 0.
    const Case cases[] = {{AllKinds(), 5, 5},
                          {AllKinds(), 16, 16},
                          {{{"SpendGems", Opts({Option("a", 1, 1)})}, {"BoxOpen", Opts({Option("b", 1, 1)})}, {"FixedBreakage", Opts({Option("c", 1, 1)})}}, 5, 3},
                          {AllKinds(), 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        DailyChallengesDataManager manager;
        // Clears what the previous case stored. The clock has not moved, so Init would otherwise
        // keep that set instead of drawing from the new config.
        manager.ResetAndSave();
        manager.Init(Config(ConfigJson(c.kinds, c.max)));
        // The draw is random, so it is repeated to give a duplicate or a short set many chances to
        // appear.
        for (int day = 0; day < 20; ++day) {
            const auto& tasks = manager.SessionTasks();
            ASSERT_EQ(tasks.size(), c.size);
            EXPECT_EQ(Kinds(tasks).size(), c.size) << "no kind twice";
            for (const auto& task : tasks) {
                EXPECT_EQ(task.CurrentAmount, 0);
                EXPECT_FALSE(task.IsClaimed);
            }
            EXPECT_EQ(Saved().SessionTasks.size(), c.size);
            // Draws the next set straight away, without the clock reaching the day end.
            manager.RefreshSessionData();
        }
    }
}

TEST_F(DailyChallengesDataTest, TheDayEndComparesOnlyTheHourAndASavedSetSurvivesUntilThen) {
    struct Case {
        const char* refresh;
        DateTime now, end;
    };
    // At 10:15 with a refresh at 10:30 both hours are 10, so the end falls on the next day
    // although 10:30 is still ahead today. At 9:59 the hour 9 is below 10, so the end is today at
    // 10:00.
    const Case cases[] = {
        {"10:30:00", DateTime(2026, 3, 10, 10, 15, 0), DateTime(2026, 3, 11, 10, 30, 0)},
        {"10:00:00", DateTime(2026, 3, 10, 9, 59, 0), DateTime(2026, 3, 10, 10, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refresh);
        SetNow(c.now);
        DailyChallengesDataManager manager;
        manager.ResetAndSave();
        manager.Init(Config(ConfigJson(AllKinds(), 3, c.refresh)));
        EXPECT_EQ(Saved().EndSessionTime, c.end);
        // The first task can be of any kind, so the step is 1, which no target is too small for.
        manager.IncreaseCurrentAmount(manager.SessionTasks()[0].TaskType, 1);
        // A restart before the day end keeps the set and its progress.
        DailyChallengesDataManager restarted;
        // This manager shares nothing in memory with the first one; the progress it shows can only
        // come from the saved file.
        restarted.Init(Config(ConfigJson(AllKinds(), 3, c.refresh)));
        EXPECT_EQ(restarted.SessionTasks()[0].CurrentAmount, 1);
        // One after it draws a new set.
        host.AdvanceClock(c.end - c.now + TimeSpan::FromSeconds(1));
        DailyChallengesDataManager nextDay;
        nextDay.Init(Config(ConfigJson(AllKinds(), 3, c.refresh)));
        for (const auto& task : nextDay.SessionTasks()) EXPECT_EQ(task.CurrentAmount, 0);
        // The new end is worked out from the advanced clock, so it lies in the future again.
        EXPECT_GT(nextDay.TimeLeft(), TimeSpan::Zero());
    }
}

TEST_F(DailyChallengesDataTest, ABadRefreshTimeThrowsWhenTheDayHasEndedAndLeavesTheSet) {
    SetNow(DateTime(2026, 3, 10, 12, 0, 0));
    DailyChallengesData data;
    // Twelve hours before the clock's noon, so Init has to start a new day and needs the refresh
    // time.
    data.EndSessionTime = DateTime(2026, 3, 10, 0, 0, 0);
    TaskModel task;
    task.TaskType = TaskType::SpendGems;
    task.TaskId = "kept";
    task.TargetAmount = 5;
    data.SessionTasks.push_back(task);
    {
        // The writer only puts the old set on disk and is gone before the manager under test is
        // created.
        DailyChallengesDataManager writer;
        writer.SetData(data);
        writer.Save();
    }
    DailyChallengesDataManager manager;
    EXPECT_THROW(manager.Init(Config(ConfigJson(AllKinds(), 3, "7:00"))), std::invalid_argument);
    // The saved end and the task are as before, so the failed refresh wrote nothing over the old
    // set.
    EXPECT_EQ(Saved().EndSessionTime, DateTime(2026, 3, 10, 0, 0, 0));
    ASSERT_EQ(Saved().SessionTasks.size(), 1u);
    EXPECT_EQ(Saved().SessionTasks[0].TaskId, "kept");
}

TEST_F(DailyChallengesDataTest, ProgressIsCappedAtTheTargetAndEveryStepThatReachesItAnnouncesIt) {
    SetNow(DateTime(2026, 3, 10, 12, 0, 0));
    DailyChallengesDataManager manager;
    // Two kinds and a maximum of 2 put both into the set, so the random draw cannot affect the
    // outcome.
    manager.Init(Config(ConfigJson({{"FixedBreakage", Opts({Option("fix", 10, 1)})}, {"SpendGems", Opts({Option("gems", 50, 1)})}}, 2)));
    int completed = 0;
    // The subscription is declared after the manager and the counter, so it ends before either is
    // destroyed.
    Engine::ScopedSubscription subscription = manager.TaskCompleted.Subscribe([&] {
        ++completed;
        // Runs inside the event and reads the file, so saving has to come before raising.
        EXPECT_EQ(Find(Saved().SessionTasks, TaskType::FixedBreakage).CurrentAmount, 10) << "saved before announced";
    });
    manager.IncreaseCurrentAmount(TaskType::FixedBreakage, 8);
    EXPECT_EQ(completed, 0);
    // 8 + 5 would be 13; it is cut to the target of 10 and the completion is announced.
    manager.IncreaseCurrentAmount(TaskType::FixedBreakage, 5);
    EXPECT_EQ(Find(manager.SessionTasks(), TaskType::FixedBreakage).CurrentAmount, 10);
    EXPECT_EQ(completed, 1);
    // Being complete already does not silence the event: another step leaves the amount at 10 and
    // announces it again. Subscribers have to cope with repeats.
    manager.IncreaseCurrentAmount(TaskType::FixedBreakage, 1);
    EXPECT_EQ(Find(manager.SessionTasks(), TaskType::FixedBreakage).CurrentAmount, 10);
    EXPECT_EQ(completed, 2);
    // A kind outside the set advances nothing.
    manager.IncreaseCurrentAmount(TaskType::BoxOpen, 3);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Find(Saved().SessionTasks, TaskType::SpendGems).CurrentAmount, 0);
}

// A reward is ready in two situations: a task is complete but unclaimed, or every task is claimed
// and the main reward is still waiting.
TEST_F(DailyChallengesDataTest, ClaimsUnlockTheMainRewardWhichTheNextDaysSetOpensAgain) {
    SetNow(DateTime(2026, 3, 10, 12, 0, 0));
    DailyChallengesDataManager manager;
    manager.Init(Config(ConfigJson({{"FixedBreakage", Opts({Option("fix", 2, 1)})}, {"SpendGems", Opts({Option("gems", 50, 1)})}}, 2)));
    int claims = 0;
    Engine::ScopedSubscription subscription = manager.RewardClaimed.Subscribe([&] { ++claims; });
    struct Row {
        bool enable, allClaimed;
        int claimed;
    };
    // Compares all three answers at every stage, since a single step often changes one and leaves
    // the others alone.
    auto expect = [&](Row row) {
        EXPECT_EQ(manager.IsRewardEnable(), row.enable);
        EXPECT_EQ(manager.IsAllTasksCompletedAndClaimed(), row.allClaimed);
        EXPECT_EQ(manager.GetCurrentCompletedAndClaimedAmount(), row.claimed);
    };
    expect({false, false, 0});
    manager.IncreaseCurrentAmount(TaskType::FixedBreakage, 2);
    expect({true, false, 0});
    manager.SetClaimedStatus("fix");
    // The finished task is claimed and the other is still open, so nothing is left to collect for
    // now.
    expect({false, false, 1});
    EXPECT_TRUE(Find(Saved().SessionTasks, TaskType::FixedBreakage).IsClaimed);
    manager.SetClaimedStatus("no such task");
    EXPECT_EQ(claims, 1) << "an unknown id records nothing";
    manager.IncreaseCurrentAmount(TaskType::SpendGems, 50);
    manager.SetClaimedStatus("gems");
    // Both tasks are claimed, yet a reward is still ready: the main one.
    expect({true, true, 2});
    manager.SetMainRewardReceivedStatus();
    expect({false, true, 2});
    EXPECT_TRUE(Saved().IsMainRewardReceived);
    // Two task claims and the main reward raise the same event; the unknown id added nothing.
    EXPECT_EQ(claims, 3);
    manager.RefreshSessionData();
    EXPECT_FALSE(manager.IsMainRewardReceived());
    EXPECT_FALSE(Saved().IsMainRewardReceived);
    // An empty set has nothing to claim.
    DailyChallengesDataManager empty;
    // The earlier manager's set is still on disk and its day has not ended, so it has to be
    // cleared for the maximum of 0 to take effect.
    empty.ResetAndSave();
    empty.Init(Config(ConfigJson(AllKinds(), 0)));
    // With no tasks, "all claimed" holds trivially, but that alone must not offer the main reward.
    EXPECT_TRUE(empty.IsAllTasksCompletedAndClaimed());
    EXPECT_FALSE(empty.IsRewardEnable());
}

// The challenges popup as the service drives it at a day end.
struct WindowDouble : Geartide::DailyChallenges::IDailyChallengesWindow {
    bool onTop = false;
    // Has to be set before the window is closed or opened, because both calls write through it
    // without a check.
    std::vector<std::string>* journal = nullptr;
    bool IsOnTop() override { return onTop; }
    void CloseTop() override { journal->push_back("close"); }
    void Open() override { journal->push_back("open"); }
};

// The service with a started data service, the gate, the configs and the main-thread helper; four
// frames a second. The served config puts every kind into the set.
class DailyChallengesServiceTest : public DailyChallengesDataTest {
protected:
    // The order matters: the types are registered before the config is served, and the data
    // service is registered and started before the service under test looks for it. That service
    // is left to Start, so a test can unlock the feature or set the window first.
    DailyChallengesServiceTest() {
        Brannock::MainThreadHelper::Install(host);
        Geartide::Tools::RegisterServiceTypes();
        Geartide::DailyChallenges::RegisterDailyChallengesTypes();
        // Two seconds before local midnight. The config's refresh time is 00:00:00, so the first
        // day end comes after two seconds of frames.
        SetNow(DateTime(2026, 3, 10, 23, 59, 58));
        configs.Serve(kConfigGuid, "Geartide.DailyChallenges.DailyChallengesConfig", ConfigJson(AllKinds(), 16), false);
        configs.Start();
        Geartide::Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Result();
        Geartide::Tools::Services::RegisterService(features);
        Geartide::Tools::Services::RegisterService(rewards);
        host.RunFrame(0);
    }
    void Start() {
        Brannock::Progresses progresses;
        auto step = service.OnRegistered(progresses);
        // Registration has to finish at once even while the feature is locked; waiting for the
        // unlock must not hold up the start of the game.
        EXPECT_TRUE(step.IsCompleted());
        host.RunFrame(0);
    }
    // Works for any kind because the served config puts all sixteen into the set; a missing one
    // would make Find throw.
    int Progress(TaskType kind) { return Find(service.SessionTasks(), kind).CurrentAmount; }
    void Seconds(int seconds) { host.RunFrames(4 * seconds, 0.25f); }

    TestSupport::ScriptedConfigsService configs;
    Geartide::DataService data;
    TestSupport::FeatureGateDouble features;
    Geartide::DailyRewards::DailyRewardsService rewards;
    // Declared last and so destroyed first, while the services whose events it listens to still
    // exist.
    DailyChallengesService service;
};

TEST_F(DailyChallengesServiceTest, NothingIsCountedBeforeTheFeatureIsReadyAndOnlyItsNameStartsIt) {
    Start();
    EXPECT_FALSE(service.IsStarted());
    EXPECT_FALSE(service.IsRewardEnable());
    // Spent while the feature is locked; it must not show up in the progress after the unlock.
    data.Player()->Spend(5, Currency::Bucks, Geartide::Analytics::GamePlacement::Marker,
                         Geartide::CurrencyBarUpdateType::None, false);
    // Another feature's unlock raises the same event, so the service has to compare the name.
    features.Unlock("DailyReward");
    EXPECT_FALSE(service.IsStarted());
    features.Unlock("DailyChallenge");
    host.RunFrame(0);
    ASSERT_TRUE(service.IsStarted());
    // Once started, the service no longer listens for unlocks, so a later one cannot start it
    // twice.
    EXPECT_EQ(features.unlockedEvent.HandlerCount(), 0u);
    EXPECT_EQ(Progress(TaskType::SpendBucks), 0);
    EXPECT_TRUE(service.RefreshTimer().IsStarted());
    // The frames so far had zero length, so the clock still reads 23:59:58.
    EXPECT_EQ(service.TimeLeft(), TimeSpan::FromSeconds(2));
}

TEST_F(DailyChallengesServiceTest, TheGamesEventsAdvanceTheirTasks) {
    features.Unlock("DailyChallenge");
    Start();
    ASSERT_TRUE(service.IsStarted());
    using Geartide::Analytics::GamePlacement;
    using Geartide::CurrencyBarUpdateType;
    auto* player = data.Player();
    auto* core = data.Core();
    // Balances for the spending cases below; setting them directly is not meant to count as
    // progress.
    player->SetGems(100);
    player->SetExperienceTokens(100);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::map<TaskType, int> after;  // the kinds that change, with their progress after
    };
    // The cases run in order on one service, so totals carry over. Spending in any of the three
    // currencies adds to SpendBucks: 30 gems, then 4 tokens, then 7 bucks make 41. Receiving
    // counts for bucks only. Level 1 of an assistant is a hire and counts for nothing, while level
    // 1 of a bay counts as opening it and level 2 as an upgrade.
    const Case cases[] = {
        {"30 gems spent", [&] { player->Spend(30, Currency::Gems, GamePlacement::Marker, CurrencyBarUpdateType::None, false); },
         {{TaskType::SpendGems, 30}, {TaskType::SpendBucks, 30}}},
        {"4 tokens spent", [&] { player->Spend(4, Currency::ExperienceTokens, GamePlacement::Marker, CurrencyBarUpdateType::None, false); },
         {{TaskType::SpendExperienceTokens, 4}, {TaskType::SpendBucks, 34}}},
        {"bucks received", [&] { player->Receive(7, Currency::Bucks, GamePlacement::DailyChallenges, CurrencyBarUpdateType::None, false); },
         {{TaskType::CollectBucks, 7}}},
        {"bucks spent", [&] { player->Spend(7, Currency::Bucks, GamePlacement::Marker, CurrencyBarUpdateType::None, false); },
         {{TaskType::SpendBucks, 41}}},
        {"gems received", [&] { player->Receive(7, Currency::Gems, GamePlacement::DailyChallenges, CurrencyBarUpdateType::None, false); }, {}},
        {"mechanic hired", [&] { core->OnAssistantUpgraded("m1", 1, Geartide::AgentType::Mechanic, {}); }, {}},
        {"mechanic trained", [&] { core->OnAssistantUpgraded("m1", 2, Geartide::AgentType::Mechanic, {}); },
         {{TaskType::MechanicUpgradeLevel, 1}}},
        {"storekeeper trained", [&] { core->OnAssistantUpgraded("s1", 3, Geartide::AgentType::Storekeeper, {}); },
         {{TaskType::StorekeeperUpgradeLevel, 1}}},
        {"admin trained", [&] { core->OnAssistantUpgraded("a1", 2, Geartide::AgentType::Admin, {}); }, {}},
        {"bay bought", [&] { core->OnBoxUpgraded("b1", 1, 0); }, {{TaskType::BoxOpen, 1}}},
        {"bay upgraded", [&] { core->OnBoxUpgraded("b1", 2, 0); }, {{TaskType::BoxUpgrade, 1}}},
        {"room bought", [&] { core->OnRoomUpgraded("r1", 1); }, {{TaskType::NewAreaUnlocked, 1}}},
        {"desk bought", [&] { core->OnRegistrationTableUpgraded("t1", 1); }, {}},
        {"daily reward", [&] { rewards.RewardsClaimed.Raise(); }, {{TaskType::DailyRewardClaimed, 1}}},
        {"ability", [&] { data.Abilities()->AbilityUpgraded.Raise(); }, {{TaskType::AbilityUpgrades, 1}}},
        {"breakage", [] { Geartide::CarActor::FixedBreakageByPlayer().Raise(); }, {{TaskType::FixedBreakage, 1}}},
        {"order", [] { Geartide::CarActor::JobFinishedByPlayer().Raise(); }, {{TaskType::CompletedOrder, 1}}},
        {"vending", [] { Geartide::VendingActor::ChargesRestoredByPlayer().Raise(); }, {{TaskType::VendingRefill, 1}}},
    };
    // Holds every kind from zero, so each case also proves that the kinds it does not name stayed
    // where they were. VehicleUsage and BroughtEngine stay at 0 throughout.
    std::map<TaskType, int> expected;
    for (TaskType kind : Geartide::DailyChallenges::AllTaskTypes) expected[kind] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        for (const auto& [kind, amount] : c.after) expected[kind] = amount;
        for (const auto& [kind, amount] : expected) EXPECT_EQ(Progress(kind), amount) << static_cast<int>(kind);
    }
}

TEST_F(DailyChallengesServiceTest, OnlyAnAbsorberDeliveredToACarCountsAsABroughtEngine) {
    features.Unlock("DailyChallenge");
    Start();
    auto* marker = Engine::SceneObject::Create("Delivery")->AddComponent<Geartide::DeliveryMarkerActor>();
    marker->Init(Geartide::CarriableType::Piston);
    Geartide::CarActor::EngineBrought().Raise(marker);
    EXPECT_EQ(Progress(TaskType::BroughtEngine), 0);
    marker->Init(Geartide::CarriableType::Absorber);
    // The same event with the same marker now counts: the service goes by what the marker carries
    // when the event is raised.
    Geartide::CarActor::EngineBrought().Raise(marker);
    EXPECT_EQ(Progress(TaskType::BroughtEngine), 1);
}

TEST_F(DailyChallengesServiceTest, EveryDayEndDrawsANewSetAndReopensThePopupWhenItIsOnTop) {
    features.Unlock("DailyChallenge");
    std::vector<std::string> journal;
    WindowDouble window;
    window.journal = &journal;
    // Set before Start, so the window is in place when the first day end comes.
    service.SetWindow(&window);
    Engine::ScopedSubscription refresh = service.Refresh().Subscribe([&] { journal.push_back("refresh"); });
    Start();
    ASSERT_TRUE(service.IsStarted());
    data.Player()->Receive(9, Currency::Bucks, Geartide::Analytics::GamePlacement::Marker,
                           Geartide::CurrencyBarUpdateType::None, false);
    EXPECT_EQ(Progress(TaskType::CollectBucks), 9);
    // Three seconds of frames cross the midnight that is two seconds away.
    Seconds(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"refresh"})) << "not on top: only a new set";
    EXPECT_EQ(Progress(TaskType::CollectBucks), 0);
    // One second into the new day 23:59:59 is left, just above the limit of 23:59:58.
    EXPECT_GT(service.TimeLeft(), TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2));
    journal.clear();
    window.onTop = true;
    data.Player()->Receive(9, Currency::Bucks, Geartide::Analytics::GamePlacement::Marker,
                           Geartide::CurrencyBarUpdateType::None, false);
    // Jumps to the next day end; the frames after it give the timer a chance to notice.
    host.AdvanceClock(service.TimeLeft());
    Seconds(1);
    // The popup is closed and opened again before the refresh event goes out, so subscribers hear
    // of the new set last.
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "open", "refresh"}));
    EXPECT_EQ(Progress(TaskType::CollectBucks), 0);
    // The timer is running again for the following day; without that, only one day end would ever
    // be handled.
    EXPECT_TRUE(service.RefreshTimer().IsStarted());
}

}  // namespace
