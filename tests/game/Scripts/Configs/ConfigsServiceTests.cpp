// Config assets by class: the start set, on-demand loads and unloading.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "AssetManager/Progresses.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "support/ConfigsTestSupport.h"
#include "support/EngineTest.h"
#include "support/RemoteContentTestSupport.h"

namespace {

using Geartide::ConfigsService;
using Geartide::Configs::ConstantsConfig;
using Geartide::Configs::LevelsConfig;

constexpr const char* kLevels = "1e1e1e1e1e1e1e1e1e1e1e1e1e1e1e1e";
constexpr const char* kConstants = "2c2c2c2c2c2c2c2c2c2c2c2c2c2c2c2c";
// Not added to the content by the fixture below, so a load of it has to fail.
constexpr const char* kMissing = "3f3f3f3f3f3f3f3f3f3f3f3f3f3f3f3f";

// Builds one entry of the service's reference lists. The type may be written with or without its
// namespaces; the tests use both forms.
nlohmann::json Reference(const char* guid, const char* type) { return {{"guid", guid}, {"_configType", type}}; }

// Starts a service whose loads are scripted by Serve, so failures and the frame of each new
// attempt can be set and counted without real content.
class ScriptedStart : public TestSupport::EngineTest {
protected:
    void SetUp() override { host.BootEmpty(); }
    Brannock::Progresses progresses;
    TestSupport::ScriptedConfigsService service;
};

// The last two arguments put the levels config in the start set and make its first two loads fail.
// The constants config loads at the first attempt and must not be held up by the other.
TEST_F(ScriptedStart, AStartSetConfigThatFailsTwiceLoadsOnTheThirdFrameSilently) {
    service.Serve(kLevels, "LevelsConfig", TestSupport::LevelsJson({0, 100}), true, 2);
    service.Serve(kConstants, "Geartide.Configs.ConstantsConfig", {{"_startingGems", 7}}, true);
    // The first attempts run inside this call, before any frame: the constants are there at once
    // and the levels have one attempt behind them.
    auto start = service.OnRegistered(progresses);
    EXPECT_NE(service.Get<ConstantsConfig>(), nullptr);
    // One new attempt per frame. In round 1 there has been one attempt, in round 2 two; the frame
    // run at the end of round 2 makes the third, which succeeds.
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(service.Attempts(kLevels), frame);
        EXPECT_FALSE(start.IsCompleted());
        EXPECT_EQ(service.Get<LevelsConfig>(), nullptr);
        host.RunFrames(1);
    }
    EXPECT_EQ(service.Attempts(kLevels), 3);
    ASSERT_TRUE(start.IsCompleted());
    // Rethrows a failure of the start, so a task that completed with an error does not pass for a
    // good one.
    start.Result();
    ASSERT_NE(service.Get<LevelsConfig>(), nullptr);
    EXPECT_EQ(service.Get<LevelsConfig>()->LevelConfigs().size(), 2u);
    EXPECT_EQ(service.Get<ConstantsConfig>()->StartingGems(), 7);
    // The two failed attempts must leave no trace in the log.
    EXPECT_TRUE(host.Log().empty());
}

TEST_F(ScriptedStart, ReferencesThatCannotBeMappedEndTheStart) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    // The first case writes one class in two ways, short and with its namespaces; both resolve to
    // the same class and so clash.
    for (const auto& c : {Case{"two references of one class", "LevelsConfig", "Geartide.Configs.LevelsConfig"},
                          Case{"a class that is not registered", "LevelsConfig", "Geartide.Configs.NoSuchConfig"}}) {
        SCOPED_TRACE(c.name);
        // A new service for each case, in place of the fixture's, so the references served for the
        // first do not carry over to the second.
        TestSupport::ScriptedConfigsService configs;
        // Neither config is in the start set, so the error comes from mapping the references and
        // not from loading.
        configs.Serve(kLevels, c.first, TestSupport::LevelsJson({0}), false);
        configs.Serve(kConstants, c.second, nlohmann::json::object(), false);
        auto start = configs.OnRegistered(progresses);
        ASSERT_TRUE(start.IsCompleted());
        // The task completes without a frame being run, and its error shows when the result is
        // read.
        EXPECT_THROW(start.Result(), std::runtime_error);
    }
}

// With no references at all the start still succeeds. GetAsync then fails at once with
// out_of_range, while Get reports the same lack by returning null.
TEST_F(ScriptedStart, AClassWithoutAReferenceIsNotFoundOnDemand) {
    auto start = service.OnRegistered(progresses);
    start.Result();
    auto load = service.GetAsync<LevelsConfig>();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_THROW(load.Result(), std::out_of_range);
    EXPECT_EQ(service.Get<LevelsConfig>(), nullptr);
}

// The same through the asset facade and a content catalog.
class FacadeLoads : public RemoteContentTests::RemoteContentTest {
protected:
    // The bundle holds the configs' data by name, and each AddAsset ties an address and a GUID to
    // one of these names. The content is complete before the host is started.
    void SetUp() override {
        content.AddLocalBundle(
            "configs", {{"LevelsConfig", TestSupport::LevelsJson({0, 100, 250})}, {"ConstantsConfig", {{"_snackPrice", 5}}}});
        content.AddAsset("Configs/LevelsConfig", "Config", "configs", "LevelsConfig", kLevels);
        content.AddAsset("Configs/ConstantsConfig", "Config", "configs", "ConstantsConfig", kConstants);
        StartHost();
    }

    // The service as the services config asset makes it.
    void Configure(nlohmann::json all, nlohmann::json start) {
        // The first list says which configs can be loaded, the second which of them the start
        // loads. An empty second list is allowed and leaves the loading to later requests.
        service.ReadFields({{"_configReferences", std::move(all)}, {"_loadImmediatelyReferences", std::move(start)}});
    }

    void Start() {
        auto start = service.OnRegistered(progresses);
        // Waits for the loads, then lets Result throw on failure. A failed ASSERT leaves just this
        // helper, so the calling test goes on.
        ASSERT_TRUE(Finish(start));
        start.Result();
    }

    Brannock::Progresses progresses;
    ConfigsService service;
};

TEST_F(FacadeLoads, GetAnswersOnlyTheStartSetUntilAConfigIsAskedForOnDemand) {
    Configure({Reference(kLevels, "LevelsConfig"), Reference(kConstants, "Geartide.Configs.ConstantsConfig")},
              {Reference(kLevels, "LevelsConfig")});
    Start();
    ASSERT_NE(service.Get<LevelsConfig>(), nullptr);
    // The asset's levels need 0, 100 and 250 experience, so index 2 gives 250.
    EXPECT_EQ(service.Get<LevelsConfig>()->LevelConfigs().at(2).RequiredExp(), 250);
    // The constants are referenced but not in the start set: Get returns null and does not start a
    // load.
    EXPECT_EQ(service.Get<ConstantsConfig>(), nullptr);

    // Both requests are made before either is waited for, so the second comes while the first may
    // still be loading.
    auto first = service.GetAsync<ConstantsConfig>();
    auto second = service.GetAsync<ConstantsConfig>();
    ASSERT_TRUE(Finish(first) && Finish(second));
    ASSERT_NE(first.Result(), nullptr);
    ASSERT_NE(second.Result(), nullptr);
    EXPECT_EQ(first.Result()->SnackPrice(), 5);
    // Either request may be the one whose config is kept; what matters is that Get then answers
    // with one of them, and with the same one each time.
    auto kept = service.Get<ConstantsConfig>();
    EXPECT_TRUE(kept == first.Result() || kept == second.Result());
    EXPECT_EQ(service.Get<ConstantsConfig>(), kept);  // one instance
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, ""));
}

TEST_F(FacadeLoads, AnUnloadedConfigIsGoneUntilItIsLoadedAgain) {
    Configure({Reference(kLevels, "LevelsConfig")}, {Reference(kLevels, "LevelsConfig")});
    Start();
    auto before = service.Get<LevelsConfig>();
    ASSERT_NE(before, nullptr);
    // Unloading clears the service's entry and also destroys the config, which a handle taken
    // earlier can see through IsDestroyed.
    service.Unload<LevelsConfig>();
    EXPECT_EQ(service.Get<LevelsConfig>(), nullptr);
    EXPECT_TRUE(before->IsDestroyed());
    service.Unload<LevelsConfig>();  // not loaded: nothing

    auto again = service.LoadAsync<LevelsConfig>();
    ASSERT_TRUE(Finish(again));
    again.Result();
    ASSERT_NE(service.Get<LevelsConfig>(), nullptr);
    // Loading again makes a new object; the destroyed one is not brought back.
    EXPECT_NE(service.Get<LevelsConfig>(), before);
    EXPECT_FALSE(service.Get<LevelsConfig>()->IsDestroyed());
}

TEST_F(FacadeLoads, AFailedOnDemandLoadReachesTheCallerAndStoresNothing) {
    // The reference has no asset behind it, yet the start succeeds because its start list is
    // empty. The failure appears when the config is asked for.
    Configure({Reference(kMissing, "LevelsConfig")}, nlohmann::json::array());
    Start();
    auto load = service.GetAsync<LevelsConfig>();
    ASSERT_TRUE(Finish(load));
    // Any exception type will do, as the error comes from the loading below the service. Get must
    // still answer null afterwards, not a half-loaded config.
    EXPECT_ANY_THROW(load.Result());
    EXPECT_EQ(service.Get<LevelsConfig>(), nullptr);
}

}  // namespace
