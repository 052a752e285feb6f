// The in-game page's five opening actions on the shipped game: their place in the page's
// template, the one turn per run of the pack offers (used up also when they have nothing to show),
// the level-up action at every show while the level is behind, a taken daily reward keeping its
// action's turn, and the page waiting for each popup.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/LevelUp/LevelUpService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/UI/Page/CoreOpeningActions.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Page/DailyRewardsAction.h"
#include "Scripts/UI/Page/Shop/ShopPage.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Names = Triggers::FeatureNames;

class CoreOpeningActionsTest : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        gate = Tools::Services::Get<Triggers::TriggersService>();
        ASSERT_NE(gate, nullptr);
    }
    void TearDown() override { ReportLoggedProblems(); }

    // Each popup that opens is noted with whether the in-game page took touches then, and closed.
    void CloseEachPopup() {
        opened = Popup::OpenCompleted.Subscribe([this](Popup* popup) {
            auto* page = PageManager::GetPage<CorePage>();
            popups.push_back(Engine::TypeRegistry::NameOf(*popup) +
                             (page && page->IsInteractable ? " over an interactive page" : ""));
            CloseLater(popup).Forget();
        });
        closed = Popup::CloseCompleted.Subscribe([this](Popup* popup) {
            popups.push_back("closed " + Engine::TypeRegistry::NameOf(*popup));
        });
        pageOpened = Page::OpenCompleted.Subscribe([this](Page* page) {
            if (dynamic_cast<CorePage*>(page)) popups.push_back("page open completed");
        });
    }
    static Engine::Task<void> CloseLater(Popup* popup) {
        Engine::Ref<Popup> held(popup);
        co_await Engine::Tasks::DelayFrame(10);
        if (held) held->Close();
    }

    Triggers::TriggersService* gate = nullptr;
    std::vector<std::string> popups;
    Engine::ScopedSubscription opened;
    Engine::ScopedSubscription closed;
    Engine::ScopedSubscription pageOpened;
};

TEST_F(CoreOpeningActionsTest, ThePageRunsTheFiveInTheTemplatesOrder) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    const auto& actions = PageManager::GetPage<CorePage>()->OpeningActions();
    std::vector<std::string> names;
    for (const auto& action : actions) names.push_back(Engine::TypeRegistry::NameOf(*action));
    EXPECT_EQ(names, (std::vector<std::string>{"DailyRewardsAction", "LevelUpAction", "NoAdCoreAction",
                                               "OfflineRewardsAction", "PremiumCoreAction"}));
}

TEST_F(CoreOpeningActionsTest, EachOfferOpensAfterTheOneBeforeHasClosedAndOnlyOncePerRun) {
    gate->UnlockFeature(Names::NoADSOffer);
    gate->UnlockFeature(Names::ShopPremiumCategory);
    CloseEachPopup();
    ASSERT_NO_FATAL_FAILURE(RunCore());
    EXPECT_EQ(popups, (std::vector<std::string>{"NoAdsPopup", "closed NoAdsPopup", "PremiumPackPopup",
                                                "closed PremiumPackPopup", "page open completed"}));

    // Shown again (back from another page): the offers have had their turn.
    popups.clear();
    PageManager::Open<UI::ShopPage::ShopPage>();
    host.RunFrames(120);
    PageManager::Open<CorePage>();
    ASSERT_TRUE(host.RunUntil([&] { return !popups.empty(); }, 600));
    EXPECT_EQ(popups, std::vector<std::string>{"page open completed"});
}

TEST_F(CoreOpeningActionsTest, APackOffersTurnIsUsedUpAlsoWhenItHasNothingToShow) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    struct Case {
        const char* name;
        std::unique_ptr<OneTurnCoreAction> action;
        const char* feature;
        std::function<void()> buy;
    };
    Shop::ShopDataManager* shop = data->Shop();
    std::vector<Case> cases;
    cases.push_back({"no-ads", std::make_unique<NoAdCoreAction>(), Names::NoADSOffer, [shop] { shop->OnNoAdsPurchased(); }});
    cases.push_back({"premium", std::make_unique<PremiumCoreAction>(), Names::ShopPremiumCategory, [shop] { shop->OnPremiumPurchased(); }});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The feature not ready yet: no, and the turn is gone.
        EXPECT_FALSE(c.action->IsActive());
        EXPECT_TRUE(c.action->WasOpenedThisRun());
        gate->UnlockFeature(c.feature);
        EXPECT_FALSE(c.action->IsActive()) << "one turn per run";
    }
    // Ready and not bought: a new run's action wants to open; bought, it does not.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = c.action->Clone();
        EXPECT_TRUE(fresh->IsActive());
        c.buy();
        auto bought = c.action->Clone();
        EXPECT_FALSE(bought->IsActive());
    }
}

TEST_F(CoreOpeningActionsTest, TheLevelUpActionRunsAtEveryShowWhileTheLevelIsBehind) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    auto* levels = Tools::Services::Get<LevelUpService>();
    ASSERT_NE(levels, nullptr);
    LevelUpAction action;
    EXPECT_FALSE(action.IsActive()) << "a fresh start's level is its experience's";
    // Experience enough for a level above the saved one, its popup closed without taking it.
    CloseEachPopup();
    data->Player()->Receive(100000, Currency::Experience, Analytics::GamePlacement::Shop, CurrencyBarUpdateType::None, false);
    ASSERT_TRUE(host.RunUntil([&] { return !popups.empty(); }, 300));
    host.RunFrames(60);
    ASSERT_TRUE(levels->ShouldShowLevelUp());
    for (int show = 0; show < 3; ++show) EXPECT_TRUE(action.IsActive()) << "no turn of its own: " << show;
}

TEST_F(CoreOpeningActionsTest, ATakenDailyRewardKeepsItsActionsTurn) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    gate->UnlockFeature(Names::DailyReward);
    host.RunFrames(30);
    auto* daily = Tools::Services::Get<DailyRewards::DailyRewardsService>();
    ASSERT_NE(daily, nullptr);
    daily->SetDayReceivedStatus();
    DailyRewardsAction action;
    EXPECT_FALSE(action.IsActive());
    EXPECT_FALSE(action.WasOpenedThisRun()) << "the turn is kept for a later show";
}

}  // namespace
