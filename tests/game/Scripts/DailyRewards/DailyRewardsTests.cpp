// The daily rewards: the saved record's wire form, the config's lookups, the schedule of days,
// weeks and session periods, and the service that watches the day's end.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../Data/Codec/CodecTestSupport.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/DailyRewards/DailyRewardsConfig.h"
#include "Scripts/DailyRewards/DailyRewardsDataManager.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/DailyRewards/DailyRewardsTypes.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Extensions/DateTimeExtensions.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"

namespace {

using namespace CodecTestSupport;
using Brannock::SafeValues::SafeInt;
using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;
using Geartide::DailyRewards::DailyRewardsConfig;
using Geartide::DailyRewards::DailyRewardsData;
using Geartide::DailyRewards::DailyRewardsDataManager;
using Geartide::DailyRewards::DailyRewardsService;

// Pins the daily rewards from the stored bytes up to the popup. JSON built by the helpers below is
// loaded into a config, which the data manager needs in Init; the manager then loads, refreshes
// and saves one record. The schedule tests write that record to a temporary folder, set the local
// time, run the manager and read the result back from storage, so they check what is saved as well
// as what is in memory. The service tests reuse that fixture and add the feature gate, served
// configs and a popup double, so the clock has to be set before the service starts.
constexpr const char* kConfigGuid = "d0000000000000000000000000000001";

// Builds one reward line holding both a resource and a content reward. The seconds travel as text
// in _paramA, not as a number, so tests can pass malformed durations. With the defaults the
// content part is present but blank, which makes a plain currency reward.
nlohmann::json Line(const std::string& currency, int amount, const std::string& vehicle = "",
                    const std::string& seconds = "") {
    return {{"_resource", {{"_currency", currency}, {"_amount", amount}}},
            {"_contentDayReward", {{"_contentName", vehicle}, {"_paramA", seconds}, {"_paramB", ""}, {"_paramC", ""}}}};
}

// Week w (1-based) grants 10·w·day bucks on each day; gifts at 3, 7 and 14 claimed days.
nlohmann::json ConfigJson(const std::string& refreshTime = "00:00:00", int weeks = 4, int sessionDays = 28,
                          int daysPerWeek = 7) {
    // The settings sit in an array with a single object in it, which is why a test can take them
    // away by putting an empty array in their place.
    nlohmann::json json{{"_dailyRewardsSettings",
                         {{{"_refreshTime", refreshTime}, {"_cooldown", 24}, {"_sessionDuration", sessionDays},
                           {"_weeeksCount", weeks}, {"_rewardsMultiplier", 1.5}}}},
                        {"_progressBarRewardsConfigs",
                         {{{"_dayId", "gift3"}, {"_dayNumber", 3}, {"_progressBarRewardConfigs", {Line("Gems", 5)}}},
                          {{"_dayId", "gift7"}, {"_dayNumber", 7}, {"_progressBarRewardConfigs", {Line("Gems", 10)}}},
                          {{"_dayId", "gift14"}, {"_dayNumber", 14}, {"_progressBarRewardConfigs", {Line("Gems", 20)}}}}}};
    const char* names[] = {"_weekOneRewardsConfigs", "_weekTwoRewardsConfigs", "_weekThreeRewardsConfigs",
                           "_weekFourRewardsConfigs"};
    // Four week lists are written whatever the weeks argument says, so a count of 5 asks for a
    // week that has no list. Ids and amounts follow the 1-based week and day: w2d3 grants 10 * 2 *
    // 3 = 60 bucks.
    for (int w = 1; w <= 4; ++w) {
        nlohmann::json days = nlohmann::json::array();
        for (int d = 1; d <= daysPerWeek; ++d)
            days.push_back({{"_dayId", "w" + std::to_string(w) + "d" + std::to_string(d)},
                            {"_dayRewardModels", {Line("Bucks", 10 * w * d)}}});
        json[names[w - 1]] = days;
    }
    return json;
}

// Loading throws for a config that breaks the rotation rules, so the exception leaves this helper
// before any manager sees the config.
std::shared_ptr<DailyRewardsConfig> Config(const nlohmann::json& json = ConfigJson()) {
    auto config = std::make_shared<DailyRewardsConfig>();
    config->FromJson(json);
    return config;
}

TEST(DailyRewardsRecord, TheMembersAreWrittenInOrderWithMaskedCountsAndLocalDates) {
    // A blank record: empty masked counts, both dates at the minimum (count -1 on the min-max scale).
    EXPECT_EQ(HexOf(DailyRewardsData{}), "0A 00 12 00 1A 00 22 04 08 01 10 0F 2A 04 08 01 10 0F");
    DailyRewardsData data;
    // A count is stored as a pair of numbers, and callers only see the value they yield together:
    // 7 and 5 read as 2. Both halves must survive the round trip, and so the test fixes the pair
    // itself instead of assigning a plain 2.
    data.ReceivedWeekDaysCount = SafeInt::FromStored(7, 5);  // 2
    data.CurrentWeekIndex = SafeInt::FromStored(1, 0);       // 1
    data.TotalDaysSpends = SafeInt::FromStored(9, 0);        // 9
    data.StartSessionDate = DateTime(1970, 1, 2);
    data.EndDayTimer = DateTime(1970, 1, 3);
    data.WasRewardReceive = true;
    const std::string hex = "0A 04 08 07 10 05 12 02 08 01 1A 02 08 09 22 02 08 02 2A 02 08 04 30 01";
    EXPECT_EQ(HexOf(data), hex);
    // Decoding starts from the literal bytes, not from the encoder's output. A change made to both
    // directions at once would still pass a round trip but would fail here, and records already on
    // disk would no longer read.
    DailyRewardsData read = Geartide::Data::Codec::Decode<DailyRewardsData>(Bytes(hex));
    EXPECT_EQ(read.ReceivedWeekDaysCount.Value(), 2);
    EXPECT_EQ(read.CurrentWeekIndex.Value(), 1);
    EXPECT_EQ(read.TotalDaysSpends.Value(), 9);
    EXPECT_EQ(read.StartSessionDate, DateTime(1970, 1, 2));
    EXPECT_EQ(read.EndDayTimer, DateTime(1970, 1, 3));
    EXPECT_TRUE(read.WasRewardReceive);
}

// The two lookups answer different questions. GetGiftConfig gives the latest gift whose day number
// is not above the total, while GetGiftID answers only when the total equals a gift's day. At 8
// claimed days gift7 is reached but nothing is due; at 40 the last gift is still the reached one.
TEST(DailyRewardsContent, GiftsAreReachedUpToTheCountAndDueOnlyAtTheirExactDay) {
    auto config = Config();
    struct Case {
        int total;
        const char* reached;  // nullptr: none
        const char* due;
    };
    const Case cases[] = {{0, nullptr, nullptr}, {2, nullptr, nullptr}, {3, "gift3", "gift3"},
                          {8, "gift7", nullptr}, {14, "gift14", "gift14"}, {40, "gift14", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const auto* reached = config->GetGiftConfig(c.total);
        // Both sides turn a missing gift into the text "none" first, because comparing a
        // std::string with a null character pointer is undefined.
        EXPECT_EQ(reached ? reached->DayId() : std::string("none"), c.reached ? c.reached : "none");
        EXPECT_EQ(config->GetGiftID(c.total).value_or("none"), c.due ? c.due : "none");
    }
    // Week indexes are zero-based while the ids count from one, so index 3 with entry 6 is w4d7.
    // An index outside the weeks gives null instead of throwing, and callers have to check it
    // before dereferencing.
    ASSERT_NE(config->GetWeekRewardsData(3), nullptr);
    EXPECT_EQ((*config->GetWeekRewardsData(3))[6].DayId(), "w4d7");
    EXPECT_EQ(config->GetWeekRewardsData(4), nullptr);
    EXPECT_EQ(config->GetWeekRewardsData(-1), nullptr);
    EXPECT_FLOAT_EQ(config->DailyRewardsSettings().RewardsMultiplier(), 1.5f);
}

TEST(DailyRewardsContent, AVehicleRidesForItsWholeSecondsTextOrElseItsOwnDuration) {
    struct Case {
        const char* text;
        std::optional<int32_t> seconds;
    };
    // The whole text has to be a plain integer. A number followed by other characters, a fraction
    // or a leading space yields no value at all, not the part that could be read, and an empty
    // value means that the vehicle's own duration applies.
    const Case cases[] = {{"90", 90}, {"", std::nullopt}, {"9x", std::nullopt}, {"1.5", std::nullopt}, {" 90", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Geartide::DailyRewards::DayRewardModel model;
        model.FromJson(Line("Unknown", 0, "Scooter", c.text));
        EXPECT_EQ(model.ContentDayReward().ContentName(), "Scooter");
        EXPECT_EQ(model.ContentDayReward().RideSeconds(), c.seconds);
        EXPECT_EQ(model.Resource().Currency(), Geartide::Currency::Unknown);
    }
}

TEST(DailyRewardsContent, AConfigWhoseRotationCannotBeClaimedIsRefusedWhenLoaded) {
    nlohmann::json noSettings = ConfigJson();
    noSettings["_dailyRewardsSettings"] = nlohmann::json::array();
    // Four ways to break the rotation: no settings, no weeks at all, five weeks with only four
    // lists, and weeks of six days where seven are needed.
    const nlohmann::json cases[] = {noSettings, ConfigJson("00:00:00", 0), ConfigJson("00:00:00", 5),
                                    ConfigJson("00:00:00", 4, 28, 6)};
    for (const auto& json : cases) {
        DailyRewardsConfig config;
        EXPECT_THROW(config.FromJson(json), std::invalid_argument);
    }
    // Fewer weeks than lists is allowed; the count decides how far the rotation goes, and the
    // lists beyond it stay unused.
    EXPECT_NO_THROW(Config(ConfigJson("00:00:00", 1)));
}

TEST(DailyRewardsRefreshTime, OnlyTheExactTwentyFourHourFormReads) {
    EXPECT_EQ(Geartide::DateTimeExtensions::ParseExactTimeOfDay("10:30:05"),
              TimeSpan::FromHours(10) + TimeSpan::FromMinutes(30) + TimeSpan::FromSeconds(5));
    EXPECT_EQ(Geartide::DateTimeExtensions::ParseExactTimeOfDay("00:00:00"), TimeSpan::Zero());
    EXPECT_EQ(Geartide::DateTimeExtensions::ParseExactTimeOfDay("23:59:59"), TimeSpan::FromSeconds(86399));
    // Every field needs two digits, colons between them and a value in range, with nothing before
    // or after. The hour stops at 23, so "24:00:00" is refused and midnight has to be written
    // "00:00:00".
    for (const char* bad : {"", "9:00:00", "24:00:00", "10:60:00", "10:00:60", "10:00", "10-00-00", "10:00:00 ", "1a:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Geartide::DateTimeExtensions::ParseExactTimeOfDay(bad), std::invalid_argument);
    }
}

// A data folder kept across hosts, a local clock two hours ahead of UTC.
class DailyRewardsScheduleTest : public ::testing::Test {
protected:
    // The host exists before a derived fixture's constructor or a test body runs, so both may use
    // it at once.
    DailyRewardsScheduleTest() { StartHost(); }
    ~DailyRewardsScheduleTest() override { Clock::Unfreeze(); }

    // Acts as a quit and restart: the old host is destroyed before the new one is built, which a
    // bare assignment would do in the opposite order. The folder is the same, so the saved record
    // survives. The clock has to be set again afterwards through the new host.
    void StartHost() {
        host.reset();
        host = std::make_unique<Engine::TestHost>(folder.DataOptions());
        host->BootEmpty();
        // The offset makes local and UTC days differ: 00:05 local is 22:05 UTC on the day before.
        // A schedule worked out in UTC would therefore end the day at the wrong moment and fail
        // these tests.
        Clock::SetLocalOffset(TimeSpan::FromHours(2));
    }
    // The local time.
    void SetNow(DateTime local) { host->SetClock(Clock::ToUtc(local).WithKind(Engine::DateTimeKind::Utc)); }
    // Writes through a manager that never gets Init, so the record lands as given, with no refresh
    // applied to it first.
    void Save(const DailyRewardsData& data) {
        DailyRewardsDataManager writer;
        writer.SetData(data);
        writer.Save();
    }
    // Reads storage afresh, so a change that a manager made only in memory does not show up. The
    // temporary manager serves just to name the file. A missing record throws, which fails the
    // test with a reason instead of dereferencing an empty result.
    DailyRewardsData Saved() {
        auto saved = Geartide::Data::Storage::LoadData<DailyRewardsData>(DailyRewardsDataManager().RelativeFilePath());
        if (!saved) throw std::runtime_error("nothing saved");
        return *saved;
    }

    // Declared before the host so that it is destroyed after it: the folder is still there while
    // the host shuts down.
    TestSupport::TempFolder folder{"daily-rewards"};
    std::unique_ptr<Engine::TestHost> host;
};

TEST_F(DailyRewardsScheduleTest, AFirstLaunchEndsTheDayAtTheNextRefreshAndStartsASessionPeriodNow) {
    const DateTime now(2026, 3, 10, 14, 20, 0);
    SetNow(now);
    DailyRewardsDataManager manager;
    manager.Init(Config(ConfigJson("10:00:00")));
    const DailyRewardsData saved = Saved();
    EXPECT_EQ(saved.StartSessionDate, Clock::Now());
    // 14:20 is already past the 10:00 refresh, so the day ends tomorrow. What remains is 9 h 40
    // min to midnight plus 10 h, the 19 h 40 min checked below.
    EXPECT_EQ(saved.EndDayTimer, DateTime(2026, 3, 11, 10, 0, 0));
    EXPECT_EQ(saved.ReceivedWeekDaysCount.Value(), 0);
    EXPECT_EQ(saved.CurrentWeekIndex.Value(), 0);
    EXPECT_EQ(saved.TotalDaysSpends.Value(), 0);
    EXPECT_FALSE(saved.WasRewardReceive);
    EXPECT_EQ(manager.TimeLeft(), TimeSpan::FromHours(19) + TimeSpan::FromMinutes(40));
}

TEST_F(DailyRewardsScheduleTest, TheDayEndComparesOnlyTheHourOfTheRefreshTime) {
    struct Case {
        const char* refresh;
        DateTime now, end;
    };
    // Only the hours decide between today and tomorrow. At 10:15 with a 10:30 refresh the hours
    // are equal, so the end moves to tomorrow's 10:30; at 9:59 with a 10:00 refresh, 9 is below 10
    // and the day ends one minute later.
    const Case cases[] = {
        {"10:30:00", DateTime(2026, 3, 10, 10, 15, 0), DateTime(2026, 3, 11, 10, 30, 0)},
        {"10:00:00", DateTime(2026, 3, 10, 9, 59, 0), DateTime(2026, 3, 10, 10, 0, 0)},
        {"00:00:00", DateTime(2026, 3, 10, 23, 0, 0), DateTime(2026, 3, 11, 0, 0, 0)},
        {"23:00:00", DateTime(2026, 3, 10, 0, 5, 0), DateTime(2026, 3, 10, 23, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refresh);
        SetNow(c.now);
        DailyRewardsDataManager manager;
        manager.Init(Config(ConfigJson(c.refresh)));
        // The cases share one folder, so later ones load the record the previous case saved.
        // Claiming first sets the flag, which lets the last check show that the refresh cleared
        // it, and the explicit refresh works out the end anew even when Init found a day still
        // running.
        manager.SetDayReceivedStatus();
        manager.RefreshDayTimer();
        EXPECT_EQ(Saved().EndDayTimer, c.end);
        EXPECT_FALSE(Saved().WasRewardReceive);
    }
}

TEST_F(DailyRewardsScheduleTest, AnExpiredSessionPeriodResetsEverythingEvenRightAfterTheSeventhDay) {
    SetNow(DateTime(2026, 3, 29, 12, 0, 0));
    DailyRewardsData data;
    // Seven claimed days would normally move the week from index 2 to 3 and keep the total of 21.
    // The expired period has to win over that step, so week and total both return to 0 and a new
    // period starts now.
    data.ReceivedWeekDaysCount = 7;
    data.CurrentWeekIndex = 2;
    data.TotalDaysSpends = 21;
    data.StartSessionDate = DateTime(2026, 3, 1, 11, 0, 0);  // 28 days and an hour ago
    data.EndDayTimer = DateTime(2026, 3, 29, 0, 0, 0);
    data.WasRewardReceive = true;
    Save(data);
    DailyRewardsDataManager manager;
    manager.Init(Config());
    const DailyRewardsData saved = Saved();
    EXPECT_EQ(saved.ReceivedWeekDaysCount.Value(), 0);
    EXPECT_EQ(saved.CurrentWeekIndex.Value(), 0);
    EXPECT_EQ(saved.TotalDaysSpends.Value(), 0);
    EXPECT_EQ(saved.StartSessionDate, DateTime(2026, 3, 29, 12, 0, 0));
    EXPECT_EQ(saved.EndDayTimer, DateTime(2026, 3, 30, 0, 0, 0));
    EXPECT_FALSE(saved.WasRewardReceive);
}

TEST_F(DailyRewardsScheduleTest, MissedDaysWithinThePeriodKeepTheWeekAndTheNextClaimTakesTheNextEntry) {
    SetNow(DateTime(2026, 3, 20, 12, 0, 0));
    DailyRewardsData data;
    data.ReceivedWeekDaysCount = 2;
    data.CurrentWeekIndex = 1;
    data.TotalDaysSpends = 9;
    // Fifteen days before now, well inside the 28-day period, so the missed days cost nothing:
    // only the claimed flag is cleared.
    data.StartSessionDate = DateTime(2026, 3, 5, 12, 0, 0);
    data.EndDayTimer = DateTime(2026, 3, 14, 0, 0, 0);  // six days missed
    data.WasRewardReceive = true;
    Save(data);
    DailyRewardsDataManager manager;
    manager.Init(Config());
    EXPECT_FALSE(manager.WasRewardReceive());
    EXPECT_EQ(manager.ReceivedWeekDaysCount(), 2);
    EXPECT_EQ(manager.CurrentWeekIndex(), 1);
    // The number of days claimed this week doubles as the index of the next entry: 2 claimed days
    // point at the third one, w2d3.
    EXPECT_EQ((*manager.GetWeekRewardsData())[manager.ReceivedWeekDaysCount()].DayId(), "w2d3");
    manager.SetDayReceivedStatus();
    EXPECT_EQ(Saved().ReceivedWeekDaysCount.Value(), 3);
    EXPECT_EQ(Saved().TotalDaysSpends.Value(), 10);
    EXPECT_EQ(Saved().StartSessionDate, DateTime(2026, 3, 5, 12, 0, 0));
}

TEST_F(DailyRewardsScheduleTest, SevenClaimedDaysAdvanceTheWeekAtTheNextRefreshAndTheLastWeekWraps) {
    struct Case {
        int weeks, week, next;
    };
    // The wrap follows the configured week count, not the four lists: with two weeks, index 1 goes
    // back to 0. With a single week the index stays 0, and only the cleared day count shows that
    // the week turned over.
    const Case cases[] = {{4, 0, 1}, {4, 3, 0}, {2, 1, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weeks << " weeks, week " << c.week);
        SetNow(DateTime(2026, 3, 10, 12, 0, 0));
        DailyRewardsData data;
        data.ReceivedWeekDaysCount = 6;
        data.CurrentWeekIndex = c.week;
        data.StartSessionDate = DateTime(2026, 3, 1, 12, 0, 0);
        data.EndDayTimer = DateTime(2026, 3, 11, 0, 0, 0);
        Save(data);
        DailyRewardsDataManager manager;
        manager.Init(Config(ConfigJson("00:00:00", c.weeks)));
        EXPECT_EQ(manager.CurrentWeekIndex(), c.week) << "the day has not ended";
        manager.SetDayReceivedStatus();
        EXPECT_EQ(manager.ReceivedWeekDaysCount(), 7);
        // The clock still stands at noon, before the day's end. UpdateData performs the turnover
        // when called, and the seventh claim alone had left the week where it was.
        manager.UpdateData();
        EXPECT_EQ(Saved().CurrentWeekIndex.Value(), c.next);
        EXPECT_EQ(Saved().ReceivedWeekDaysCount.Value(), 0);
        EXPECT_EQ(Saved().TotalDaysSpends.Value(), 1) << "the period goes on";
    }
}

TEST_F(DailyRewardsScheduleTest, AClaimAQuitAndARestartOnTheSameDayOfferNothingMoreThatDay) {
    SetNow(DateTime(2026, 3, 10, 9, 0, 0));
    {
        DailyRewardsDataManager manager;
        manager.Init(Config());
        int claims = 0;
        // Declared after the manager, so the subscription ends before the event it listens to. The
        // handler reads storage, which fixes the order inside a claim: save first, then announce.
        Engine::ScopedSubscription claimed = manager.RewardsClaimed.Subscribe([&] {
            ++claims;
            EXPECT_TRUE(Saved().WasRewardReceive) << "saved before it is announced";
        });
        ASSERT_FALSE(manager.WasRewardReceive());
        manager.SetDayReceivedStatus();
        EXPECT_EQ(claims, 1);
    }
    StartHost();
    SetNow(DateTime(2026, 3, 10, 23, 59, 0));
    DailyRewardsDataManager restarted;
    restarted.Init(Config());
    EXPECT_TRUE(restarted.WasRewardReceive());
    EXPECT_EQ(restarted.TotalDaysSpends(), 1);
    EXPECT_EQ(restarted.ReceivedWeekDaysCount(), 1);
    // The next day offers the next entry.
    StartHost();
    // One second past the saved day end, so this Init refreshes the record: the flag clears, and
    // the count of 1 now points at the second entry.
    SetNow(DateTime(2026, 3, 11, 0, 0, 1));
    DailyRewardsDataManager nextDay;
    nextDay.Init(Config());
    EXPECT_FALSE(nextDay.WasRewardReceive());
    EXPECT_EQ(nextDay.ReceivedWeekDaysCount(), 1);
}

TEST_F(DailyRewardsScheduleTest, ABadRefreshTimeThrowsWhenARefreshIsDueAndLeavesTheRecord) {
    SetNow(DateTime(2026, 3, 10, 12, 0, 0));
    DailyRewardsData data;
    data.TotalDaysSpends = 4;
    // The day ended twelve hours ago, so Init has a refresh to make. The exception must come
    // before anything is saved; otherwise the stored end or the total of 4 would have changed.
    data.EndDayTimer = DateTime(2026, 3, 10, 0, 0, 0);
    data.StartSessionDate = DateTime(2026, 3, 8, 0, 0, 0);
    Save(data);
    DailyRewardsDataManager manager;
    EXPECT_THROW(manager.Init(Config(ConfigJson("7:00"))), std::invalid_argument);
    EXPECT_EQ(Saved().EndDayTimer, DateTime(2026, 3, 10, 0, 0, 0));
    EXPECT_EQ(Saved().TotalDaysSpends.Value(), 4);
}

// The rewards popup as the service drives it at a day end.
struct WindowDouble : Geartide::DailyRewards::IDailyRewardsWindow {
    bool onTop = false;
    std::vector<std::string> journal;
    // Not owned, and it has to be set before the service can close or open the window. Each
    // journal entry notes the claimed state at that moment, which shows on which side of the
    // refresh the call fell.
    DailyRewardsService* service = nullptr;
    bool IsOnTop() override { return onTop; }
    void CloseTop() override { journal.push_back(std::string("close, claimed ") + (service->WasRewardReceive() ? "yes" : "no")); }
    void Open() override { journal.push_back(std::string("open, claimed ") + (service->WasRewardReceive() ? "yes" : "no")); }
};

// The service with the gate, the configs and the main-thread helper; four frames a second.
class DailyRewardsServiceTest : public DailyRewardsScheduleTest {
protected:
    // The base constructor has already started the host, so the helper can be installed on it. The
    // configs and the gate are in place before a test calls Start.
    DailyRewardsServiceTest() {
        Brannock::MainThreadHelper::Install(*host);
        Geartide::Tools::RegisterServiceTypes();
        Geartide::DailyRewards::RegisterDailyRewardsTypes();
        configs.Serve(kConfigGuid, "Geartide.DailyRewards.DailyRewardsConfig", ConfigJson(), false);
        configs.Start();
        Geartide::Tools::Services::RegisterService(features);
        host->RunFrame(0);
    }
    // Registration has to complete at once even while the feature is locked; the record is then
    // loaded later, when the gate opens.
    void Start() {
        Brannock::Progresses progresses;
        auto step = service.OnRegistered(progresses);
        EXPECT_TRUE(step.IsCompleted()) << "the start step does not wait for the record";
    }
    void Seconds(int seconds) { host->RunFrames(4 * seconds, 0.25f); }

    TestSupport::ScriptedConfigsService configs;
    TestSupport::FeatureGateDouble features;
    // Declared last and so destroyed first, while the gate and the configs still exist. The host
    // belongs to the base class and outlives all three.
    DailyRewardsService service;
};

TEST_F(DailyRewardsServiceTest, TheRecordLoadsOnlyOnceTheFeatureIsReadyAndOnlyForItsName) {
    SetNow(DateTime(2026, 3, 10, 12, 0, 0));
    Start();
    EXPECT_FALSE(service.IsStarted());
    EXPECT_FALSE(service.WasRewardReceive()) << "nothing is claimed before the start";
    // Unlocking another feature must not start the service. Once its own name arrives, the handler
    // is dropped from the gate, which the count of 0 below confirms.
    features.Unlock("DailyChallenge");
    EXPECT_FALSE(service.IsStarted());
    features.Unlock("DailyReward");
    EXPECT_TRUE(service.IsStarted());
    EXPECT_EQ(features.unlockedEvent.HandlerCount(), 0u);
    EXPECT_EQ(service.TimeLeft(), TimeSpan::FromHours(12));
    EXPECT_TRUE(service.RefreshTimer().IsStarted());
    int claims = 0;
    Engine::ScopedSubscription claimed = service.RewardsClaimed.Subscribe([&] { ++claims; });
    service.SetDayReceivedStatus();
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(service.WasRewardReceive());
}

TEST_F(DailyRewardsServiceTest, EveryDayEndOfARunOffersTheNewDayWhetherOrNotThePopupIsOnTop) {
    SetNow(DateTime(2026, 3, 10, 23, 59, 58));
    // Here the feature is open before Start, so the service starts within that call instead of
    // waiting for an unlock event.
    features.Unlock("DailyReward");
    WindowDouble window;
    window.service = &service;
    service.SetWindow(&window);
    Start();
    ASSERT_TRUE(service.IsStarted());
    service.SetDayReceivedStatus();
    // Three seconds from 23:59:58 cross midnight by about one second, so slightly less than 24
    // hours remain; the bound below leaves two seconds of room.
    Seconds(3);
    EXPECT_FALSE(service.WasRewardReceive()) << "the popup was not on top: the record is refreshed anyway";
    EXPECT_TRUE(window.journal.empty());
    EXPECT_GT(service.TimeLeft(), TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2)) << "the next day ends at midnight";
    EXPECT_TRUE(service.RefreshTimer().IsStarted());
    // The next day end of the same run, with the popup on top: closed, refreshed, opened again.
    service.SetDayReceivedStatus();
    window.onTop = true;
    // Jumps straight to the day's end; the frames that follow give the service the chance to
    // notice it.
    host->AdvanceClock(service.TimeLeft());
    Seconds(1);
    // The popup closes while the old day still counts as claimed and opens once the record is
    // refreshed. Opened any earlier, it would show the new day as already taken.
    EXPECT_EQ(window.journal, (std::vector<std::string>{"close, claimed yes", "open, claimed no"}));
    EXPECT_EQ(service.ReceivedWeekDaysCount(), 2);
    EXPECT_EQ(service.TotalDaysSpends(), 2);
}

}  // namespace
