// The player's skin: chosen at start, preloaded, switched with SkinChanged, and owned when granted.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/Data/SkinDataManager.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/Skins/SkinTypes.h"
#include "Scripts/Triggers/ISkinUnlocks.h"
#include "SkinsTestSupport.h"
#include "support/RemoteContentTestSupport.h"
#include "support/TypeRegistration.h"

namespace RemoteContentTests {
namespace {

using namespace SkinsTests;
using Geartide::SkinData;
using Geartide::SkinService;
using Geartide::SkinViewId;
using Geartide::Tools::Services;

constexpr const char* kSkinsConfig = "5a000000000000000000000000000001";
constexpr const char* kViewsConfig = "5a000000000000000000000000000002";
// Each view id is used twice, as the asset's id in the catalog and as _assetReference in the views
// config. The two must agree, or the skin's view would lead to no asset.
constexpr const char* kMainView = "5a000000000000000000000000000010";
constexpr const char* kCowboyView = "5a000000000000000000000000000011";
constexpr const char* kGirlView = "5a000000000000000000000000000012";
constexpr const char* kHiddenView = "5a000000000000000000000000000013";

// The triggers service as the skin service sees it: a set of granted skins and its event.
class GrantingService : public Geartide::Tools::Service, public Geartide::Triggers::ISkinUnlocks {
public:
    // There is nothing to load, so the task is complete from the start.
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { return Engine::Task<void>::CompletedTask(); }
    Engine::Event<const std::string&>& SkinUnlocked() override { return _skinUnlocked; }
    bool IsSkinUnlocked(const std::string& skinId) override { return granted.count(skinId) != 0; }
    // The skin goes into the set before the event is raised, so a listener that asks
    // IsSkinUnlocked() from its handler already gets true. Filling the set directly, as one test
    // does before the start, raises nothing.
    void Grant(const std::string& skinId) {
        granted.insert(skinId);
        _skinUnlocked.Raise(skinId);
    }
    std::set<std::string> granted;

private:
    Engine::Event<const std::string&> _skinUnlocked;
};

class SkinServiceTest : public RemoteContentTest {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::RegisterSkinTypes);
        nlohmann::json girl = Skin("girl", 1000);
        girl["_bonus"] = {{"_statType", "CTO_Income"}, {"_value", 15}};
        // The number given to each skin is the key of its view in _viewConfigs below: main 0,
        // cowboy 100, hidden 102, girl 1000. "hidden" is configured but not enabled, and "girl"
        // has no entry among the triggers; the tests rely on both.
        nlohmann::json skins{
            {"_defaultSkin", "main"},
            {"_characterSkins", Dictionary({{"main", Skin("main", 0)},
                                            {"hidden", Skin("hidden", 102, false)},
                                            {"cowboy", Skin("cowboy", 100)},
                                            {"girl", girl}})},
            {"_skinsTriggers",
             Dictionary({{"cowboy", {{"Id", "cowboy"}, {"UnlockType", 1}, {"EventParams", {{{"EventType", "PlayerLevel"}}}}}},
                         {"main", {{"Id", "main"}, {"EventParams", {{{"EventType", ""}}}}}}})},
        };
        nlohmann::json views{
            {"_viewConfigs", Dictionary({{0, {{"_isMale", true}, {"_assetReference", kMainView}}},
                                         {100, {{"_isMale", true}, {"_assetReference", kCowboyView}}},
                                         {102, {{"_isMale", true}, {"_assetReference", kHiddenView}}},
                                         {1000, {{"_isMale", false}, {"_assetReference", kGirlView}}}})},
            {"_maleController", "Animation/Male"},
            {"_femaleController", "Animation/Female"},
        };
        content.AddLocalBundle("skin-configs", {{"SkinsConfig", skins}, {"SkinsViewConfig", views}});
        content.AddAsset("Configs/SkinsConfig", "Config", "skin-configs", "SkinsConfig", kSkinsConfig);
        content.AddAsset("Configs/SkinsViewConfig", "Config", "skin-configs", "SkinsViewConfig", kViewsConfig);
        content.AddLocalBundle("skin-views", {{"Main", TemplateTree("Main")},
                                              {"Cowboy", TemplateTree("Cowboy")},
                                              {"Girl", TemplateTree("Girl")},
                                              {"Hidden", TemplateTree("Hidden")}});
        content.AddAsset("Characters/Main", "Template", "skin-views", "Main", kMainView);
        content.AddAsset("Characters/Cowboy", "Template", "skin-views", "Cowboy", kCowboyView);
        content.AddAsset("Characters/Girl", "Template", "skin-views", "Girl", kGirlView);
        content.AddAsset("Characters/Hidden", "Template", "skin-views", "Hidden", kHiddenView);
        StartHost();

        configs.SetReferences({{kSkinsConfig, "SkinsConfig"}, {kViewsConfig, "SkinsViewConfig"}}, {});
        // The three services that the skin service builds on are registered and run here, while
        // the skin service itself is left to StartSkins(), so a test can first add triggers or
        // change the save.
        Services::RegisterService(configs);
        Services::RegisterService(data);
        Services::RegisterService(load);
        Run(configs);
        Run(data);
        Run(load);
    }

    // Runs a service's start to its end. The progress object is local, so the task has to finish
    // before this returns. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Run(Geartide::Tools::Service& service) {
        Brannock::Progresses progresses;
        auto task = service.OnRegistered(progresses);
        ASSERT_TRUE(Finish(task));
        task.Result();
    }

    // Starts the skin service, after the triggers stand-in when there is one.
    void StartSkins(GrantingService* triggers = nullptr) {
        // The triggers must be registered before the skin service runs, as it copies the skins
        // already granted during its start.
        if (triggers) Services::RegisterService(*triggers);
        Services::RegisterService(skins);
        // Subscribed before the run so that the change raised by the start itself is recorded;
        // this is why the lists in the tests begin with "main".
        skins.SkinChanged.Subscribe([this] { changes.push_back(skins.SkinId()); });
        Run(skins);
    }

    // Loads the file anew on each call, so it shows what was written and not what the manager
    // holds in memory.
    std::unique_ptr<SkinData> Saved() {
        return Geartide::Data::Storage::LoadData<SkinData>(data.Skins()->RelativeFilePath());
    }

    // Members are destroyed in reverse order, so the skin service goes before the load, data and
    // configs services declared ahead of it.
    Geartide::ConfigsService configs;
    Geartide::DataService data;
    Geartide::LoadService load;
    SkinService skins;
    std::vector<std::string> changes;
};

TEST_F(SkinServiceTest, AFirstStartWearsTheDefaultSkinAndPreloadsTheEnabledSkinsViews) {
    StartSkins();
    EXPECT_EQ(skins.SkinId(), "main");
    EXPECT_EQ(changes, std::vector<std::string>{"main"});
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->SkinType, "main");
    ASSERT_NE(skins.SkinConfig(), nullptr);
    EXPECT_EQ(skins.SkinConfig()->ViewId(), SkinViewId::Man_Main);
    EXPECT_TRUE(skins.IsMale());
    // Without an argument the controller follows the worn skin; with one, the argument decides,
    // whatever is worn.
    EXPECT_EQ(skins.GetAnimatorController(), "Animation/Male");
    EXPECT_EQ(skins.GetAnimatorController(false), "Animation/Female");
    ASSERT_NE(skins.GetCurrentSkinReference(), nullptr);
    EXPECT_EQ(skins.GetCurrentSkinReference()->AssetGUID(), kMainView);

    std::vector<std::string> enabled;
    for (const auto* skin : skins.EnabledSkins()) enabled.push_back(skin->SkinId());
    // The enabled skins keep the order of the config, with "hidden" left out. The checks below
    // expect the same split: three views are preloaded and the hidden one is not.
    EXPECT_EQ(enabled, (std::vector<std::string>{"main", "cowboy", "girl"}));
    for (const char* view : {kMainView, kCowboyView, kGirlView})
        EXPECT_NE(load.Find(Engine::RemoteContent::AssetReference(view)), nullptr) << view;
    EXPECT_EQ(load.Find(Engine::RemoteContent::AssetReference(kHiddenView)), nullptr);
    // Nothing is owned without a triggers service to grant it.
    EXPECT_FALSE(skins.IsSkinUnlocked("cowboy"));
}

TEST_F(SkinServiceTest, TheSavedSkinIsWornWhenTheConfigKnowsItAndTheDefaultOtherwise) {
    struct Case {
        const char* saved;
        const char* worn;
    };
    // "hidden" is worn although it is not enabled, because being in the config is enough for a
    // saved skin. A blank name and one that the config does not have both fall back to "main".
    for (const Case& c : {Case{"girl", "girl"}, Case{"hidden", "hidden"}, Case{"  \t", "main"}, Case{"retired", "main"}}) {
        SCOPED_TRACE(c.saved);
        SkinData saved;
        saved.SkinType = c.saved;
        Geartide::Data::Storage::SaveData(saved, data.Skins()->RelativeFilePath());
        // The file was written past the manager, so the manager has to read it again before a
        // service can see the new name.
        data.Skins()->ReloadInternal();
        // Every case has a service of its own, since the saved skin is chosen during the start.
        // The fixture's service is not started in this test.
        SkinService service;
        Brannock::Progresses progresses;
        auto task = service.OnRegistered(progresses);
        ASSERT_TRUE(Finish(task));
        task.Result();
        EXPECT_EQ(service.SkinId(), c.worn);
        // The choice is also saved: after a fallback the file says "main" and no longer "retired".
        EXPECT_EQ(Saved()->SkinType, c.worn);
    }
}

TEST_F(SkinServiceTest, SwitchingSkinsSavesAndRaisesButTheWornSkinOrAnUnknownOneChangesNothing) {
    StartSkins();
    skins.SetSkin("girl");
    EXPECT_EQ(changes, (std::vector<std::string>{"main", "girl"}));
    EXPECT_FALSE(skins.IsMale());
    EXPECT_EQ(skins.GetAnimatorController(), "Animation/Female");
    EXPECT_FLOAT_EQ(skins.SkinConfig()->Bonus().Value(), 15);
    EXPECT_EQ(Saved()->SkinType, "girl");

    // A file that differs from memory shows whether anything was written.
    SkinData marker;
    marker.SkinType = "marker";
    Geartide::Data::Storage::SaveData(marker, data.Skins()->RelativeFilePath());
    // Wearing the same skin again and asking for an unknown one must both end before the save and
    // the event. The marker therefore survives in the file, and the changes stay at two, "main"
    // and "girl".
    skins.SetSkin("girl");
    EXPECT_THROW(skins.SetSkin("retired"), std::invalid_argument);
    EXPECT_EQ(Saved()->SkinType, "marker");
    EXPECT_EQ(skins.SkinId(), "girl");
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(SkinServiceTest, SkinsGrantedByUnlockConditionsBecomeOwnedAtStartAndDuringPlay) {
    GrantingService triggers;
    // These grants exist before the start and raise no event, so the service can learn of them
    // only by asking. "stranger" is not in the skins config.
    triggers.granted = {"cowboy", "stranger"};
    StartSkins(&triggers);
    EXPECT_TRUE(skins.IsSkinUnlocked("cowboy"));
    // Only configured player skins are copied at start.
    EXPECT_FALSE(skins.IsSkinUnlocked("stranger"));
    EXPECT_FALSE(skins.IsSkinUnlocked("girl"));

    // This grant comes through the event, and the skin must be both owned in memory and written to
    // the file, next to the one copied at the start.
    triggers.Grant("girl");
    EXPECT_TRUE(skins.IsSkinUnlocked("girl"));
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(Saved()->UnlockedSkins.Contains("girl"));
    EXPECT_TRUE(Saved()->UnlockedSkins.Contains("cowboy"));
    // Owning is not wearing.
    EXPECT_EQ(skins.SkinId(), "main");
}

TEST_F(SkinServiceTest, ASkinHasATriggerWhenOneOfItsConditionsNamesAnEventType) {
    StartSkins();
    EXPECT_TRUE(skins.HaveTrigger("cowboy"));
    EXPECT_FALSE(skins.HaveTrigger("main"));
    ASSERT_EQ(skins.GetTriggerConfig("cowboy").size(), 1u);
    EXPECT_EQ(skins.GetTriggerConfig("cowboy")[0].EventType, "PlayerLevel");
    // "main" has a triggers entry and answers false, while "girl" has none at all, and that is an
    // exception and not a false.
    EXPECT_THROW(skins.HaveTrigger("girl"), Brannock::KeyNotFoundException);
}

}  // namespace
}  // namespace RemoteContentTests
