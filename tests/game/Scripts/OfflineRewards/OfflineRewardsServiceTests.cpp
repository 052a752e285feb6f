// The offline income: the station's earning power, the capped time away turned into bucks, when
// the start of the offline period is stamped, and the feature's start once it is ready.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/OfflineRewards/OfflineRewardsService.h"
#include "Scripts/OfflineRewards/OfflineRewardsTypes.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace {

using namespace Geartide;
using OfflineRewards::OfflineRewardsData;
using OfflineRewards::OfflineRewardsService;
using OfflineRewards::StationEarnings;
using Engine::TimeSpan;

// The key under which the scripted configs service serves ConfigJson; the offline income finds its
// settings by it.
constexpr const char* kConfig = "6c000000000000000000000000000001";
// The one name whose readiness starts the offline income. A run either puts it in the ready set
// before the service starts or raises it later through Unlock.
constexpr const char* kFeature = "ShopOfflineIncomeCategory";

void RegisterOfflineTestTypes() {
    Tools::RegisterServiceTypes();
    OfflineRewards::RegisterOfflineRewardsTypes();
}

// The defaults pay half the station's income for at most 8 hours, and the upgrade adds 4 more.
// Only these three values vary between tests; the fixed ones play no part in the figures checked
// here.
nlohmann::json ConfigJson(float multiplier = 0.5f, float cap = 8, float timeIncrease = 4) {
    return {{"_multiplier", multiplier}, {"_maxAccumulationTime", cap}, {"_currencyIncreaseCost", 30.7},
            {"_increaseCurrencyPercent", 3}, {"_increaseAdPercent", 2}, {"_timeIncrease", timeIncrease}};
}

// The feature gate as far as the offline income asks it.
class Features : public Tools::Service, public Triggers::IFeatureUnlocks {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    // Reads the set alone, so a name inserted directly counts as ready without an event having
    // been raised.
    bool IsFeatureReady(const std::string& name) override { return ready.count(name) != 0; }
    bool IsFeatureReceived(const std::string&) override { return true; }
    Engine::Event<const std::string&>& FeatureUnlocked() override { return unlocked; }
    Engine::Event<const std::string&>& FeatureReceived() override { return received; }
    // The name goes into the set before the event is raised, so a listener that asks
    // IsFeatureReady from its handler already gets true.
    void Unlock(const std::string& name) {
        ready.insert(name);
        unlocked.Raise(name);
    }
    std::set<std::string> ready;
    Engine::Event<const std::string&> unlocked, received;
};

// One app run on a data folder: the configs, the data and the offline income started in the
// shipped order, the feature ready unless asked otherwise; the station earns `factor` a minute.
struct OfflineRun {
    // Builds a whole app run. Types are registered before the host boots, and the services are
    // registered and given their factor source before any of them starts. Building a second run on
    // the same folder plays the next launch of the app, with the saved file carried over.
    explicit OfflineRun(const TestSupport::TempFolder& folder, bool featureReady = true, nlohmann::json config = ConfigJson(),
                        int configFailures = 0)
        : host(folder.DataOptions()) {
        TestSupport::RegisterTypes(&RegisterOfflineTestTypes);
        host.BootEmpty();
        configs.Serve(kConfig, "Geartide.OfflineRewards.OfflineRewardsConfig", std::move(config), false, configFailures);
        configs.Register();
        // Done before the service starts, so it finds the feature ready at its own start and needs
        // no unlock event.
        if (featureReady) features.ready.insert(kFeature);
        Tools::Services::RegisterService(features);
        Tools::Services::RegisterService(data);
        Tools::Services::RegisterService(service);
        // The lambda holds this run's address and reads factor at each call, so the run must stay
        // where it was built; copying or moving it would leave the source pointing at the old
        // object.
        service.SetLocationFactorSource([this] { return factor; });
        Start(configs);
        Start(data);
        Start(service);
        host.RunFrames(2);
    }
    // Runs frames until the service's start has finished, so the next service starts only after
    // this one. The progresses are local, so the start has to end within this call.
    void Start(Tools::Service& started) {
        Brannock::Progresses progresses;
        auto task = started.OnRegistered(progresses);
        host.RunUntil([&] { return task.IsCompleted(); }, 10);
        task.Result();
    }
    // The saved start, read from the file.
    Engine::DateTime SavedStart() {
        // Goes to the file and not to the manager's memory, so it shows what the next run would
        // load. With no saved data it gives the default DateTime, which the tests read as "never
        // stamped". The data manager is null until the feature has started, so call this only
        // after that.
        auto saved = Data::Storage::LoadData<OfflineRewardsData>(service.DataManager()->RelativeFilePath());
        return saved ? saved->StartSessionTime : Engine::DateTime();
    }
    // Raises the event the service listens to; the run itself lives on, so its figures and file
    // can still be checked afterwards.
    void Quit() { Engine::Application::quitting.Raise(); }

    // Declared first, so the host is built before the services and destroyed after them. Moving it
    // below them would leave the services alive without their engine.
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    Features features;
    DataService data;
    OfflineRewardsService service;
    // The same 114 that the worked example station earns: ceil(1.5 x 76).
    int32_t factor = 114;
};

TEST(OfflineRewards, TheStationsEarningPowerSumsItsBaysSnacksAndBonusesTimesTheIncomeFactor) {
    struct Case {
        const char* name;
        StationEarnings earnings;
        int32_t factor;
    };
    // Rewards count as they are, snacks as a product (4 x 3 = 12), and the bonus is a share of the
    // tips rounded up. Without bonuses that is 12 + 50 + 12 = 74. With no tips the 0.5 bonus is a
    // share of 0, leaving the 20 of rewards.
    const Case cases[] = {
        // Tips 12, rewards 50, snacks 12, bonus ceil(1.2) = 2: ceil(1.5 x 76).
        {"the worked example", {12, 50, 4, 3, 0.1f, 1.5f}, 114},
        {"no bonuses", {12, 50, 4, 3, 0, 1}, 74},
        {"a bonus on no tips adds nothing", {0, 20, 0, 3, 0.5f, 1}, 20},
        {"an empty station", {0, 0, 0, 3, 0.1f, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OfflineRewardsService::CalculateLocationFactor(c.earnings), c.factor);
    }
    EXPECT_EQ(OfflineRewardsService::CalculateLocationFactor(), 0) << "without a running station";
}

TEST(OfflineRewards, TheTimeAwayCountsUpToTheCapWhichTheUpgradeRaises) {
    struct Case {
        const char* name;
        double hoursAway;
        bool upgraded;
        double counted;
        float cap;
        float progress;
    };
    // Progress is the counted time over the cap in force, so the upgrade changes both: 10 hours
    // would fill a cap of 8 but are only 10/12 of the raised one.
    const Case cases[] = {
        {"90 minutes", 1.5, false, 1.5, 8, 1.5f / 8},
        {"30 hours against a cap of 8", 30, false, 8, 8, 1},
        {"30 hours with the upgrade's 4 more", 30, true, 12, 12, 1},
        {"10 hours with the upgrade", 10, true, 10, 12, 10.0f / 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempFolder folder("offline-cap");
        OfflineRun run(folder);
        if (c.upgraded) run.data.Shop()->OnOfflineIncomePurchased();
        // The stamp has to come before the clock moves, because the time away is measured from it.
        // The figures change only when TryUpdateData is called.
        run.service.DataManager()->UpdateStartSessionTime();
        Engine::Clock::Advance(TimeSpan::FromHours(c.hoursAway));
        run.service.TryUpdateData();
        EXPECT_DOUBLE_EQ(run.service.TimeLeft().TotalHours(), c.counted);
        EXPECT_FLOAT_EQ(run.service.MaxAccumulationTime(), c.cap);
        EXPECT_FLOAT_EQ(run.service.FarmProgress(), c.progress);
        // Income a minute x hours x 60 x the multiplier, rounded up. For 1.5 hours: 114 x 90 x 0.5
        // = 5130; for the capped 8 hours: 114 x 480 x 0.5 = 27360.
        EXPECT_EQ(run.service.CurrentRewardAmount(), static_cast<int32_t>(std::ceil(114 * c.counted * 60 * 0.5)));
    }
}

TEST(OfflineRewards, ACapOfNoTimeCountsNothingAndFillsNoProgress) {
    TestSupport::TempFolder folder("offline-no-cap");
    // Both the cap and the upgrade's extra time are 0, so three hours away are cut down to none
    // and the progress would have to divide 0 by 0.
    OfflineRun run(folder, true, ConfigJson(0.5f, 0, 0));
    run.service.DataManager()->UpdateStartSessionTime();
    Engine::Clock::Advance(TimeSpan::FromHours(3));
    run.service.TryUpdateData();
    EXPECT_EQ(run.service.TimeLeft(), TimeSpan());
    EXPECT_EQ(run.service.CurrentRewardAmount(), 0);
    EXPECT_EQ(run.service.FarmProgress(), 0) << "not the NaN of 0 hours over 0";
}

TEST(OfflineRewards, NinetyMinutesOfTheWorkedExampleStationEarn5130Bucks) {
    TestSupport::TempFolder folder("offline-example");
    OfflineRun run(folder);
    // Replaces the fixed factor after the start; it takes effect because TryUpdateData comes
    // later. The station gives 114 a minute, and 114 x 90 x 0.5 = 5130.
    run.service.SetLocationFactorSource([] {
        return OfflineRewardsService::CalculateLocationFactor(StationEarnings{12, 50, 4, 3, 0.1f, 1.5f});
    });
    run.service.DataManager()->UpdateStartSessionTime();
    Engine::Clock::Advance(TimeSpan::FromMinutes(90));
    run.service.TryUpdateData();
    EXPECT_EQ(run.service.CurrentRewardAmount(), 5130);
}

// Three runs share one folder, and the saved start is what links them. The quit stamps a new start
// when the amount is 0 and keeps the old one while a reward waits, so an untaken reward is not
// lost.
TEST(OfflineRewards, TheStartIsStampedAtQuitOnlyWhenNoRewardIsLeftToTake) {
    TestSupport::TempFolder folder("offline-stamp");
    // The lambda's scope ends the first run before the next one is built on the same folder, and
    // hands out the moment of the quit as the reference for the later runs.
    const Engine::DateTime firstQuit = [&] {
        // First run since the feature: never stamped, nothing offered; the quit stamps the start.
        OfflineRun run(folder);
        // -1 means that no figures have been worked out yet, which differs from 0, worked out with
        // nothing to take. The quit depends on this difference.
        EXPECT_EQ(run.service.CurrentRewardAmount(), -1);
        run.service.TryUpdateData();
        EXPECT_EQ(run.service.CurrentRewardAmount(), 0);
        EXPECT_EQ(run.service.FarmProgress(), 0);
        EXPECT_EQ(run.SavedStart(), Engine::DateTime());
        run.Quit();
        EXPECT_EQ(run.SavedStart(), Engine::Clock::Now());
        return Engine::Clock::Now();
    }();

    {
        // Two hours later the reward waits; left untaken, the quit keeps the start.
        OfflineRun run(folder);
        // Set from the first quit instead of advanced, so the time away is exactly two hours
        // whatever the new host and its start did to the clock. That makes 114 x 120 x 0.5 = 6840.
        Engine::Clock::SetUtcNow(Engine::Clock::ToUtc(firstQuit) + TimeSpan::FromHours(2));
        run.service.TryUpdateData();
        EXPECT_EQ(run.service.CurrentRewardAmount(), static_cast<int32_t>(std::ceil(114 * 120 * 0.5)));
        run.Quit();
        EXPECT_EQ(run.SavedStart(), firstQuit);
    }

    {
        // Offered again, grown by the time since the first start; taken, it stays taken in this
        // run, and the quit starts a new period.
        OfflineRun run(folder);
        Engine::Clock::SetUtcNow(Engine::Clock::ToUtc(firstQuit) + TimeSpan::FromHours(3));
        run.service.TryUpdateData();
        EXPECT_EQ(run.service.CurrentRewardAmount(), static_cast<int32_t>(std::ceil(114 * 180 * 0.5)));
        // Takes the reward. The saved start is still the old one, so without remembering this the
        // next update would offer the same hours again, plus the one added below.
        run.service.SetDefault();
        Engine::Clock::Advance(TimeSpan::FromHours(1));
        run.service.TryUpdateData();
        EXPECT_EQ(run.service.CurrentRewardAmount(), 0) << "no new income before the next stamp";
        EXPECT_EQ(run.service.TimeLeft(), TimeSpan());
        run.Quit();
        EXPECT_EQ(run.SavedStart(), Engine::Clock::Now());
    }
}

// The amount is still -1 at the quit, as TryUpdateData was never called. Stamping then would throw
// away an hour that the player was never offered.
TEST(OfflineRewards, ARunThatNeverAskedForTheFiguresKeepsTheStartAtQuit) {
    TestSupport::TempFolder folder("offline-unasked");
    Engine::DateTime start;
    {
        OfflineRun run(folder);
        run.service.DataManager()->UpdateStartSessionTime();
        start = run.SavedStart();
    }
    OfflineRun run(folder);
    Engine::Clock::Advance(TimeSpan::FromHours(1));
    run.Quit();
    EXPECT_EQ(run.SavedStart(), start);
}

TEST(OfflineRewards, AClockSetBackBeforeTheStartOffersNothingAndKeepsTheStart) {
    TestSupport::TempFolder folder("offline-clock-back");
    OfflineRun run(folder);
    run.service.DataManager()->UpdateStartSessionTime();
    const Engine::DateTime start = run.SavedStart();
    // The time away becomes negative and is not raised to 0. A 0 would look like a reward already
    // taken, and the quit would move the start to the earlier clock.
    Engine::Clock::Advance(TimeSpan::FromHours(-2));
    run.service.TryUpdateData();
    EXPECT_LT(run.service.TimeLeft(), TimeSpan());
    EXPECT_LT(run.service.CurrentRewardAmount(), 0);
    run.Quit();
    EXPECT_EQ(run.SavedStart(), start);
}

TEST(OfflineRewards, TheFeatureStartsWhenItsNameIsUnlockedAndNotBefore) {
    TestSupport::TempFolder folder("offline-feature");
    OfflineRun run(folder, false);
    EXPECT_FALSE(run.service.IsStarted());
    // Both the update and the quit must cope with a service that has no data manager yet.
    run.service.TryUpdateData();
    run.Quit();
    EXPECT_EQ(run.service.DataManager(), nullptr) << "nothing is kept before the feature";
    run.features.Unlock("Store");
    EXPECT_FALSE(run.service.IsStarted());
    // The service starts inside the event itself: no frame runs before the check below.
    run.features.Unlock(kFeature);
    ASSERT_TRUE(run.service.IsStarted());
    EXPECT_EQ(run.service.CurrentRewardAmount(), -1);
    // A repeated event for the same name must do no harm to the feature already started.
    run.features.unlocked.Raise(kFeature);
    // Started in the run: the quit does not stamp, the period starts at the next run's quit.
    run.host.RunFrames(2);
    run.Quit();
    EXPECT_EQ(run.SavedStart(), Engine::DateTime());
}

TEST(OfflineRewards, FiguresAskedForBeforeTheConfigArrivedChangeNothingSoTheQuitKeepsTheTimeEarned) {
    TestSupport::TempFolder folder("offline-no-config");
    Engine::DateTime start;
    {
        OfflineRun run(folder);
        run.service.DataManager()->UpdateStartSessionTime();
        start = run.SavedStart();
    }
    // Every load of the config fails in this run.
    OfflineRun run(folder, true, ConfigJson(), 1000);
    Engine::Clock::Advance(TimeSpan::FromHours(3));
    // Without a config the update only warns and leaves the amount at -1. Had it set 0, the quit
    // would stamp a new start and the three hours would be gone.
    run.service.TryUpdateData();
    EXPECT_EQ(run.service.CurrentRewardAmount(), -1);
    EXPECT_TRUE(run.host.HasLog(Engine::LogType::Warning, "before its config has loaded"));
    run.Quit();
    EXPECT_EQ(run.SavedStart(), start);
}

}  // namespace
