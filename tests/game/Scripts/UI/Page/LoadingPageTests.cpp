// The loading page's boot chain on the shipped content (and on copies of it with other services):
// the loading bar per service, the first launch's values, a second launch, a failing service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Screen.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/LoadingView.h"
#include "Scripts/UI/Elements/ProgressbarElement.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Recycler/Blocker.h"
#include "support/BootRun.h"
#include "support/ShippedServicesHost.h"
#include "support/TempFolder.h"

namespace {

using Geartide::LoadingPage;
using TestSupport::BootRun;

// Fails its start step, as a service whose content cannot be had does.
class FailingService final : public Geartide::Tools::Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override {
        // The suspension comes before the throw, so the failure arrives while the boot chain is
        // already waiting on this service.
        co_await Engine::Tasks::NextFrame();
        throw std::runtime_error("The failing service cannot start.");
    }
};

// A copy of the shipped content whose services config lists the given entries.
class ContentWithServices {
public:
    // The list decides both which entries stay and their order, whatever order the shipped config
    // has. A name with no entry in the config adds nothing here, and FailingService is handled
    // apart further down.
    explicit ContentWithServices(const nlohmann::json& services) {
        std::filesystem::path shipped;
        {
            // This host is started only to learn where the shipped content lies. Its block ends it
            // before the test boots a host of its own.
            Engine::TestHost probe;
            shipped = probe.ContentPath();
        }
        // The whole content is copied so that just the services config differs; the write below
        // replaces the copy's file and leaves the shipped one alone.
        std::filesystem::copy(shipped, folder.Path(), std::filesystem::copy_options::recursive);
        nlohmann::json config = nlohmann::json::parse(std::ifstream(shipped / "Resources/Services/ServicesConfig.json"));
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& name : services)
            for (const auto& entry : config["_services"])
                if (entry["type"] == name) kept.push_back(entry);
        // The failing entry goes in at the second place, wherever its name stands in the list. At
        // least one entry must have been kept before it, or begin() + 1 would point past the end
        // of an empty array. ConfigsService, FailingService, DataService first keeps two entries
        // and then becomes exactly that order of three.
        for (const auto& name : services)
            if (name == "FailingService") kept.insert(kept.begin() + 1, nlohmann::json{{"type", "FailingService"}});
        config["_services"] = kept;
        folder.Write("Resources/Services/ServicesConfig.json", config.dump(2));
    }
    Engine::HostOptions Options() const { return folder.ContentOptions(); }

private:
    TestSupport::TempFolder folder{"services-content"};
};

// The content names the service by its type string, so the type must be registered before the boot
// reads the config. The static initializer runs once per process, so further calls do not register
// it again.
void RegisterFailingService() {
    static const bool once = [] {
        Engine::TypeRegistry::Register<Geartide::Tools::Service, FailingService>("FailingService", "Tests.FailingService");
        return true;
    }();
    (void)once;
}

// Returns -1 while the view, the bar or its image is missing, which keeps "no bar" apart from an
// empty bar at 0.
float BarFill(const LoadingPage& page) {
    auto* bar = page.View() ? page.View()->Progressbar() : nullptr;
    return bar && bar->ProgressImage() ? bar->ProgressImage()->FillAmount() : -1;
}

TEST(LoadingPageTest, WithThreeServicesTheBarShowsAThirdATwoThirdsAndTheWhole) {
    static const ContentWithServices content(nlohmann::json::array({"ConfigsService", "DataService", "LoadService"}));
    BootRun run(content.Options());
    run.Boot({}, true);
    ASSERT_TRUE(run.RunUntil([&] { return run.Loading() != nullptr; }, 6));
    LoadingPage& page = *run.Loading();
    // The first sample is taken as soon as the page exists, before a service has reported, and so
    // has to be 0.
    std::vector<float> shown{BarFill(page)};
    std::vector<int> pictures{page.View()->SpriteIndex()};
    // The predicate doubles as the sampler: on each poll it notes the fill and the picture, but
    // only when the fill has changed. Three services give 0, 1/3, 2/3 and 1. Two reports between
    // two polls would merge into one sample and fail the size check below.
    ASSERT_TRUE(run.RunUntil(
        [&] {
            const float fill = BarFill(page);
            if (fill != shown.back()) {
                shown.push_back(fill);
                pictures.push_back(page.View()->SpriteIndex());
            }
            return Geartide::Tools::Services::Initialized();
        },
        10));
    // This must be an ASSERT, since the lines below index four elements.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FLOAT_EQ(shown[0], 0);
    EXPECT_FLOAT_EQ(shown[1], 1.0f / 3);
    EXPECT_FLOAT_EQ(shown[2], 2.0f / 3);
    EXPECT_FLOAT_EQ(shown[3], 1);
    // The mechanic's picture moves on with every report, the first at the page's creation.
    EXPECT_EQ(pictures, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::NeverSleep);
}

TEST(LoadingPageTest, AFirstLaunchGetsTheStartingBaysAndBalancesAndASecondChangesNoBalance) {
    // Both launches use this folder, so what the first one saves is what the second one loads.
    TestSupport::TempFolder data("second-launch");
    int32_t bucks = -1, gems = -1;
    {
        // The first run lives in its own block and is gone before the second boots; just the two
        // balances are carried out of it.
        BootRun first(data.DataOptions());
        first.Boot();
        ASSERT_TRUE(first.BootToWorld());
        auto* saved = Geartide::Tools::Services::FindService<Geartide::DataService>();
        EXPECT_EQ(saved->Core()->GetData<Geartide::Data::BoxData>("Bay 1").Level, 1);
        bucks = saved->Player()->Bucks();
        gems = saved->Player()->Gems();
        EXPECT_EQ(bucks, 100);
        EXPECT_EQ(gems, 10);
    }
    BootRun second(data.DataOptions());
    second.Boot();
    int changes = 0;
    bool listening = false;
    Engine::ScopedSubscription counted;
    // The player data does not exist until the boot has come some way, so the subscription is made
    // from inside the wait, at the first poll that finds it. The flag keeps later polls from
    // subscribing again. A change raised before that poll is not counted, which is why the
    // balances themselves are compared as well.
    ASSERT_TRUE(second.RunUntil(
        [&] {
            if (auto* service = Geartide::Tools::Services::FindService<Geartide::DataService>(); service && service->Player() && !listening) {
                counted = service->Player()->CurrencyChanged.Subscribe([&] { ++changes; });
                listening = true;
            }
            return second.WorldStarted();
        },
        20));
    EXPECT_EQ(second.Window(), nullptr) << "consent was given on the first launch";
    auto* service = Geartide::Tools::Services::FindService<Geartide::DataService>();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(service->Player()->Bucks(), bucks);
    EXPECT_EQ(service->Player()->Gems(), gems);
}

TEST(LoadingPageTest, TheFirstLaunchValuesLeaveABayThatIsAlreadyHigher) {
    struct Case {
        const char* what;
        int32_t savedLevel;  // 0: no record
        int32_t bayLevel;
        int32_t bucks;
    };
    const Case cases[] = {
        {"no bay saved: the configured level and the starting balances", 0, 1, 100},
        {"a saved bay at level 3 keeps it and the balances stay", 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::ShippedServicesHost host;
        host.StartServices();
        auto* data = Geartide::Tools::Services::FindService<Geartide::DataService>();
        // Level 0 skips this call, so the bay has no record when the initial values are set up.
        // Otherwise the saved level must be in place first, because the next call decides by it.
        if (c.savedLevel) data->Core()->SetupBoxLevel("Bay 1", c.savedLevel);
        // Called directly, without a loading page. With no record the bay gets level 1 and the
        // player 100 bucks; with level 3 saved neither is touched, so the bucks stay at 0.
        LoadingPage::SetupInitialValues();
        EXPECT_EQ(data->Core()->GetData<Geartide::Data::BoxData>("Bay 1").Level, c.bayLevel);
        EXPECT_EQ(data->Player()->Bucks(), c.bucks);
    }
}

TEST(LoadingPageTest, AFailingServiceEndsTheChainWithTheBlockerReleasedAndTheWorldNotStarted) {
    RegisterFailingService();
    static const ContentWithServices content(nlohmann::json::array({"ConfigsService", "FailingService", "DataService"}));
    BootRun run(content.Options());
    run.Boot({}, true);
    ASSERT_TRUE(run.RunUntil([&] { return !Engine::Application::StartupFailure().empty(); }, 10));
    EXPECT_NE(Engine::Application::StartupFailure().find("The failing service cannot start."), std::string::npos);
    // Two more seconds give a chain that wrongly went on after the failure time to start the
    // world.
    run.host.RunSeconds(2);
    EXPECT_FALSE(run.WorldStarted());
    int shownBlockers = 0;
    auto* holders = Geartide::WindowsHolders::Instance();
    ASSERT_NE(holders, nullptr);
    // Adds one for each blocker that is active together with all its parents; one left over from
    // the loading would still cover the screen and take the input.
    for (auto* blocker : holders->UIScalerTransform()->GetSceneObject()->GetComponentsInChildren<Brannock::UI::Blocker>(false))
        shownBlockers += blocker->GetSceneObject()->ActiveInHierarchy();
    EXPECT_EQ(shownBlockers, 0);
    // Fails only if both hold at once: DataService stands behind the failing service, so a chain
    // that stopped there cannot have it registered and be initialized too.
    EXPECT_FALSE(Geartide::Tools::Services::IsServiceRegistered<Geartide::DataService>() &&
                 Geartide::Tools::Services::Initialized());
}

}  // namespace
