// The offline rewards popup over its shipped template: the figures it shows, its layouts, the
// plain, advert and gems claims, the upgrade, and the top bar's bucks entry for the flight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/RectTransform.h"
#include "PurchaseStore/PurchaseStore.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/OfflineRewards/OfflineRewardsConfig.h"
#include "Scripts/OfflineRewards/OfflineRewardsService.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Shop/PurchaseService.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Tutorials/TutorialService.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Page/OfflineRewardsAction.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardProgressBar.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopup.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "UIFramework/Control/BaseButton.h"
#include "game/Scripts/UI/Popup/LevelUp/LevelUpTestSupport.h"

namespace {

using namespace Geartide;
using OfflineRewards::OfflineRewardsService;
using UI::OfflineIncome::OfflineRewardsPopup;
using LevelUpTests::RunningTutorial;
using LevelUpTests::ScriptedAds;
using Engine::TimeSpan;

// The shop page as far as the popup opens it.
class RecordingShop : public Tools::Service, public Shop::IShopPages {
public:
    // There is nothing to load, so registration completes at once.
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    void OpenShop(Shop::ShopCategoryType) override { ++opened; }
    // Records the request and opens no page, so the popup under test is not covered by a real
    // shop.
    void OpenShopForCurrency(Currency currency) override { currencies.push_back(currency); }
    int opened = 0;
    std::vector<Currency> currencies;
};

// A feature gate with every feature ready.
class ReadyFeatures : public Tools::Service, public Triggers::IFeatureUnlocks {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    // Ignores the name and says yes, which leaves the waiting reward as the thing that decides in
    // the test that uses this gate.
    bool IsFeatureReady(const std::string&) override { return true; }
    bool IsFeatureReceived(const std::string&) override { return true; }
    Engine::Event<const std::string&>& FeatureUnlocked() override { return unlocked; }
    Engine::Event<const std::string&>& FeatureReceived() override { return received; }
    // The interface hands out references, so the events must live as long as the service. Nothing
    // here raises them.
    Engine::Event<const std::string&> unlocked, received;
};

// Adds the offline income to the level-up fixture: known config figures, a way to earn a reward by
// moving the clock, and a count of closings. Tests call Earn before Open when they need a reward
// to show, then press a button and wait for the closing.
class OfflineRewardsPopupTest : public LevelUpTests::LevelUpTest {
protected:
    void SetUp() override {
        // The base goes first, because the services looked up next have to be running.
        LevelUpTest::SetUp();
        offline = Tools::Services::Get<OfflineRewardsService>();
        ASSERT_NE(offline, nullptr) << "the services config starts the offline income";
        ASSERT_FALSE(offline->IsStarted()) << "a new game has not reached the feature";
        // The service has not started by itself in a new game, so it is started by hand here. Its
        // config begins to count once loaded, hence the wait below.
        offline->Init();
        auto* configs = Tools::Services::Get<ConfigsService>();
        // The test's figures are written after the load is done, so that loading cannot put the
        // shipped ones back over them.
        ASSERT_TRUE(host.RunUntil([&] { return offline->DataManager()->IsConfigLoaded(); }, 30));
        // A cost of 30.7 gems, three times for gems, twice for an advert; 0.5 a minute per unit.
        configs->Get<OfflineRewards::OfflineRewardsConfig>()->FromJson(
            {{"_multiplier", 0.5}, {"_maxAccumulationTime", 8}, {"_currencyIncreaseCost", 30.7},
             {"_increaseCurrencyPercent", 3}, {"_increaseAdPercent", 2}, {"_timeIncrease", 4}});
        // Fires for popups of every type. The cast picks out this one, and the comparison adds 1
        // or 0 to the count.
        closedPopups = Popup::CloseCompleted.Subscribe([this](Popup* popup) {
            offlineClosings += dynamic_cast<OfflineRewardsPopup*>(popup) != nullptr;
        });
    }

    // A reward of `reward` bucks waiting after an hour away (5 units a minute give 150).
    void Earn(int32_t perMinute = 5) {
        // The factor is captured by value because the service may ask for it after this call has
        // returned.
        offline->SetLocationFactorSource([perMinute] { return perMinute; });
        // The order matters: stamp the start, let the hour pass, then let the service reckon. With
        // the defaults that is 60 minutes * 5 units * 0.5 = 150 bucks.
        offline->DataManager()->UpdateStartSessionTime();
        Engine::Clock::Advance(TimeSpan::FromHours(1));
        offline->TryUpdateData();
    }
    // Gives the popup just while it is active in the scene and on top, and null otherwise, so it
    // serves both as a wait condition and as a check that the popup is still open.
    static OfflineRewardsPopup* ShownOffline() {
        auto* popup = PopupManager::GetPopup<OfflineRewardsPopup>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<OfflineRewardsPopup>() ? popup
                                                                                                                 : nullptr;
    }
    OfflineRewardsPopup* Open(bool isShop) {
        // The bool tells the popup whether it was opened from the shop, which decides with the
        // purchase state whether the upgrade is shown.
        PopupManager::Open<OfflineRewardsPopup, bool>(isShop);
        if (!host.RunUntil([] { return ShownOffline() != nullptr; }, 120)) return nullptr;
        // Ten more frames let the opening settle. The popup is then looked up again, so one that
        // closed meanwhile comes back as null.
        host.RunFrames(10);
        return ShownOffline();
    }
    bool WaitOfflineClosed(int frames = 600) {
        // Counts from the moment of the call, so it has to be called before the closing completes.
        // A popup that has already closed would leave it waiting until the frames run out.
        const int closed = offlineClosings;
        return host.RunUntil([&] { return offlineClosings > closed; }, frames);
    }
    static bool Active(Engine::SceneObject* object) { return object->ActiveSelf(); }
    static Engine::SceneObject* Part(const OfflineRewardsPopup& popup, const std::string& name) {
        // Finds a layout part by the name of its scene object and returns the first match, or null
        // when no part has that name.
        for (const auto& part : popup.Parts())
            if (part._component->GetSceneObject()->Name() == name) return part._component->GetSceneObject();
        return nullptr;
    }
    MainTopBar& Bar() const { return *Tools::Services::Get<TopBarService>()->TopBar(); }

    OfflineRewardsService* offline = nullptr;
    int offlineClosings = 0;
    Engine::ScopedSubscription closedPopups;
};

// The figures follow from the fixture's config and Earn's default of 150 bucks, so a change to
// either means working them out again.
TEST_F(OfflineRewardsPopupTest, AWaitingRewardShowsItsFiguresAndCanOnlyBeTaken) {
    Earn();
    ASSERT_EQ(offline->CurrentRewardAmount(), 150);
    OfflineRewardsPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    // One hour away out of the 8 that can be gathered fills an eighth of the bar, 0.125.
    EXPECT_FLOAT_EQ(popup->Progress()->Value(), 1.0f / 8);
    EXPECT_EQ(popup->Progress()->RewardAmount()->Value(), "<sprite name=\"Bucks\"> 150");
    EXPECT_EQ(popup->Progress()->TimerText()->Value(), "01H 00M");
    // Compared letter for letter with the shipped text, with the time away filled in the same form
    // as on the timer.
    EXPECT_EQ(popup->MainInfoText()->Value(),
              "Your service station kept operating for 01H 00M and earmed revenue while you were offline!");
    EXPECT_EQ(popup->ManagerTimer()->Value(), "+4H");
    // The gems claim is worth three times the reward, 150 * 3 = 450, and the advert claim twice,
    // 150 * 2 = 300.
    EXPECT_EQ(popup->CurrencyIncreaseAmountText()->Value(), "<sprite name=\"Bucks\"> 450");
    EXPECT_EQ(popup->AdIncreaseAmountText()->Value(), "<sprite name=\"Bucks\"> 300");
    // The price is shown with its fraction, although the claim takes whole gems.
    EXPECT_EQ(popup->CurrencyIncreasePriceText()->Value(), "CLAIM <sprite name=\"Gems\"> 30.7");
    EXPECT_FALSE(Active(popup->CloseButton()->GetSceneObject())) << "left only by taking the reward";
    EXPECT_FALSE(Active(popup->ClaimButtonBlocker()));
    EXPECT_FALSE(Active(Part(*popup, "Manager"))) << "the upgrade is sold from the shop's opening";
    // The layer used when no tutorial is running; a running one raises it to 15.
    EXPECT_EQ(popup->BlockerLayer(), 11);

    // The bar's reward in display form.
    for (const auto& [amount, text] : std::vector<std::pair<int32_t, std::string>>{{250000, "250k"}, {99999, "99999"}}) {
        // Sets the amount directly, without earning it. 99999 is still written in full while
        // 250000 is shortened to 250k.
        popup->Progress()->UpdateRewardAmount(amount);
        EXPECT_EQ(popup->Progress()->RewardAmount()->Value(), "<sprite name=\"Bucks\"> " + text);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(OfflineRewardsPopupTest, EachOpeningTakesItsLayoutFromTheTable) {
    // The first three flags and the name describe the opening; `manager` and the background's
    // figures are what the layout must give.
    struct Case {
        const char* name;
        bool isShop, purchased;
        bool manager;
        float backgroundY, backgroundHeight;
    };
    // The upgrade shows in one case out of four, opened from the shop and not yet bought. The
    // background is then 120 taller and sits 60 lower to make room. The unbought rows come first
    // because a purchase lasts for the rest of the test.
    const Case cases[] = {
        {"in game, not bought", false, false, false, 0, 1000},
        {"from the shop, not bought", true, false, true, -60, 1120},
        {"from the shop, bought", true, true, false, 0, 1000},
        {"in game, bought", false, true, false, 0, 1000},
    };
    // No session start has been stamped, so the reckoning has no time away to pay for and leaves
    // the reward at 0.
    offline->TryUpdateData();
    ASSERT_EQ(offline->CurrentRewardAmount(), 0) << "never stamped: nothing waits";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records the purchase on the first bought row and skips it on the next, where it is
        // already in the data.
        if (c.purchased && !Tools::Services::Get<DataService>()->Shop()->IsOfflineIncomePurchased())
            Tools::Services::Get<DataService>()->Shop()->OnOfflineIncomePurchased();
        OfflineRewardsPopup* popup = Open(c.isShop);
        ASSERT_NE(popup, nullptr);
        // With nothing waiting the two flip against a waiting reward: the popup can be closed and
        // the claim is blocked.
        EXPECT_TRUE(Active(popup->CloseButton()->GetSceneObject()));
        EXPECT_TRUE(Active(popup->ClaimButtonBlocker()));
        EXPECT_EQ(popup->Progress()->RewardAmount()->Value(), "<sprite name=\"Bucks\"> 0");
        EXPECT_EQ(popup->AdIncreaseAmountText()->Value(), "<sprite name=\"Bucks\"> 0");
        EXPECT_EQ(Active(Part(*popup, "Manager")), c.manager);
        // Position and height are read from the part itself, so the row checks the applied layout
        // and not just which parts are on.
        auto* background = Part(*popup, "Background")->GetComponent<Engine::RectTransform>();
        EXPECT_EQ(background->AnchoredPosition().y, c.backgroundY);
        EXPECT_EQ(background->SizeDelta().y, c.backgroundHeight);
        popup->CloseButton()->OnClick();
        // Each popup has to be gone before the next row, or the next Open could find the old one
        // still on show.
        ASSERT_TRUE(WaitOfflineClosed());
    }
}

// Buys twice from one opening, first cancelled and then completed, and expects the layout to
// change without reopening the popup.
TEST_F(OfflineRewardsPopupTest, BuyingTheUpgradeFromTheShopSwitchesToTheBoughtLayout) {
    auto* purchases = Tools::Services::Get<Shop::PurchaseService>();
    // The store has to be ready before the click, as a purchase needs an initialized service.
    ASSERT_TRUE(host.RunUntil([&] { return purchases->IsInitialized(); }, 120));
    OfflineRewardsPopup* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Active(Part(*popup, "Manager")));
    // Scripts the answer to the next purchase alone. The second click finds nothing queued and
    // gets the store's ordinary result, which the test expects to be a success.
    Sdk::PurchaseStore::Instance().QueueResult(Sdk::PurchaseStore::ResultCode::Canceled);
    popup->BuyButton()->OnClick();
    host.RunFrames(120);
    EXPECT_TRUE(Active(Part(*popup, "Manager"))) << "a cancelled purchase changes nothing";
    popup->BuyButton()->OnClick();
    ASSERT_TRUE(host.RunUntil([&] { return !Active(Part(*popup, "Manager")); }, 300));
    EXPECT_TRUE(Tools::Services::Get<DataService>()->Shop()->IsOfflineIncomePurchased());
}

// Follows the claim from click to closing: the grant comes first, then the flight to the top bar,
// then the popup closes.
TEST_F(OfflineRewardsPopupTest, ThePlainClaimGrantsTheRewardOnceFliesItFromAHiddenEntryAndCloses) {
    Earn();
    const int32_t bucks = player->Bucks();
    BaseTopBar* entry = Bar().Get(Currency::Bucks);
    // The entry must start hidden, otherwise its showing and hiding around the flight would prove
    // nothing.
    ASSERT_FALSE(entry->IsShowed());
    OfflineRewardsPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    popup->ClaimButton()->OnClick();
    // The second click comes with no frame in between. By then the reward must already be taken,
    // so it finds nothing to grant.
    popup->ClaimButton()->OnClick();
    // Checked before another frame runs: the bucks are credited on the click and do not wait for
    // the flight to land.
    EXPECT_EQ(player->Bucks(), bucks + 150) << "granted once";
    EXPECT_EQ(offline->CurrentRewardAmount(), 0);
    // The entry is on show just during the flight, so a look after the closing would miss it. The
    // flag gathers what is seen on every frame until then.
    bool shownOnPopupLayer = false;
    ASSERT_TRUE(host.RunUntil([&] {
        shownOnPopupLayer |= entry->IsShowed() && entry->GetSceneObject()->Layer() == 11;
        // Comparing with 0 is enough, as no popup of this type has closed earlier in this test.
        return offlineClosings > 0;
    }, 600));
    EXPECT_TRUE(shownOnPopupLayer);
    EXPECT_FALSE(entry->IsShowed()) << "hidden again before the popup closed";
    // The bar's own figure must have caught up with the balance by the end of the flight.
    EXPECT_EQ(entry->Value(), player->Bucks());
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(OfflineRewardsPopupTest, TheAdvertClaimDoublesAWaiting150To300OnlyWhenTheAdvertWasWatched) {
    Earn();
    const int32_t bucks = player->Bucks();
    ScriptedAds ads;
    Register(ads);
    ads.watched = false;
    OfflineRewardsPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    popup->AdIncreaseClaimButton()->OnClick();
    host.RunFrames(30);
    // The same popup is still on top, so the player can try again or take the plain reward.
    EXPECT_EQ(ShownOffline(), popup) << "an advert not watched changes nothing";
    EXPECT_EQ(player->Bucks(), bucks);
    EXPECT_EQ(offline->CurrentRewardAmount(), 150);

    ads.watched = true;
    popup->AdIncreaseClaimButton()->OnClick();
    ASSERT_TRUE(WaitOfflineClosed());
    EXPECT_EQ(player->Bucks(), bucks + 300);
    EXPECT_EQ(offline->CurrentRewardAmount(), 0);
    // Both requests are recorded, the one broken off and the one watched, each under the offline
    // reward's placement.
    EXPECT_EQ(ads.placements, (std::vector<Ads::RewardAdsPlacement>{Ads::RewardAdsPlacement::offline_reward,
                                                                    Ads::RewardAdsPlacement::offline_reward}));
    // The popup passes no anchor with its requests, so both entries are null.
    EXPECT_EQ(ads.anchors, (std::vector<Engine::Transform*>{nullptr, nullptr}));
}

// Tries the gems claim first with too few gems and then with enough, over the same waiting reward.
TEST_F(OfflineRewardsPopupTest, TheGemsClaimSpendsTheWholeGemsOfItsCostOrSendsThePlayerToTheShopsGems) {
    RecordingShop shop;
    Register(shop);
    Earn();
    const int32_t bucks = player->Bucks();
    // 10 gems fall short of the cost whether it is read as 30.7 or as 30.
    player->Set(10, Currency::Gems, CurrencyBarUpdateType::None, Analytics::GamePlacement::Setup, false);
    OfflineRewardsPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    popup->CurrencyIncreaseClaimButton()->OnClick();
    EXPECT_EQ(shop.currencies, std::vector<Currency>{Currency::Gems});
    // The popup closes after asking for the shop, even though nothing was claimed.
    ASSERT_TRUE(WaitOfflineClosed());
    EXPECT_EQ(player->Gems(), 10);
    EXPECT_EQ(player->Bucks(), bucks);
    EXPECT_EQ(offline->CurrentRewardAmount(), 150) << "the reward still waits";

    // 40 gems cover the cost with 10 left over: 40 - 30 = 10.
    player->Set(40, Currency::Gems, CurrencyBarUpdateType::None, Analytics::GamePlacement::Setup, false);
    popup = Open(false);
    ASSERT_NE(popup, nullptr);
    popup->CurrencyIncreaseClaimButton()->OnClick();
    EXPECT_EQ(player->Gems(), 10) << "30.7 gems cost 30";
    // The tripled reward, 150 * 3 = 450, is credited on the click, as with the plain claim.
    EXPECT_EQ(player->Bucks(), bucks + 450);
    ASSERT_TRUE(WaitOfflineClosed());
    // Still the one request from the first try: a claim that can be paid does not ask for the
    // shop.
    EXPECT_EQ(shop.currencies.size(), 1u);
}

// A clock set back makes the time away negative and the reward with it. A claim that merely
// checked for zero would take bucks from the player.
TEST_F(OfflineRewardsPopupTest, AStartInTheFutureOffersNothingAndNoClaimTakesBucks) {
    offline->SetLocationFactorSource([] { return 5; });
    offline->DataManager()->UpdateStartSessionTime();
    // Moves the clock to an hour before the stamped start, so the start now lies in the future.
    Engine::Clock::Advance(TimeSpan::FromHours(-1));
    offline->TryUpdateData();
    ASSERT_LT(offline->CurrentRewardAmount(), 0);
    ScriptedAds ads;
    Register(ads);
    const int32_t bucks = player->Bucks(), gems = player->Gems();
    OfflineRewardsPopup* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->CloseButton()->GetSceneObject())) << "nothing waits: it can be closed";
    // Tries all three ways to claim, with ten frames after each for a late grant or closing to
    // show.
    for (auto* button : {popup->ClaimButton(), popup->AdIncreaseClaimButton(), popup->CurrencyIncreaseClaimButton()}) {
        button->OnClick();
        host.RunFrames(10);
    }
    EXPECT_EQ(player->Bucks(), bucks);
    EXPECT_EQ(player->Gems(), gems);
    // The advert is not even asked for, so the player does not watch one for nothing.
    EXPECT_TRUE(ads.placements.empty());
    EXPECT_EQ(ShownOffline(), popup);
}

TEST_F(OfflineRewardsPopupTest, DuringATutorialTheBlockersTakeTheTutorialLayerAndThePopupIsHighlighted) {
    // The shipped tutorial service has to go first, so that the popup finds the one that reports a
    // running tutorial.
    Tools::Services::UnregisterService<Geartide::Tutorials::TutorialService>();
    RunningTutorial tutorial;
    Register(tutorial);
    OfflineRewardsPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BlockerLayer(), 15);
    // The popup hands itself over for highlighting, once, and its closing must take the highlight
    // back.
    EXPECT_EQ(tutorial.highlighted, std::vector<Engine::Component*>{popup});
    popup->CloseButton()->OnClick();
    ASSERT_TRUE(WaitOfflineClosed());
    EXPECT_EQ(tutorial.unhighlighted.size(), 1u);
}

// Uses three actions in turn: one asked before the feature is ready, one that opens the popup, and
// one asked after the reward is taken.
TEST_F(OfflineRewardsPopupTest, TheOpeningActionOpensTheInGameLayoutOnceARunWhenTheReadyFeatureHasARewardWaiting) {
    Earn();
    // Asked while the services still say the feature is not ready. A refusal uses up the turn as
    // well, so this action could not open the popup later.
    OfflineRewardsAction early;
    EXPECT_FALSE(early.IsActive()) << "a new game has not reached the feature";
    EXPECT_TRUE(early.IsRequestedOnce()) << "the first ask used up the turn";

    Tools::Services::UnregisterService<Triggers::TriggersService>();
    ReadyFeatures features;
    Register(features);
    // A fresh action has its own turn, whatever the first one did with its own.
    OfflineRewardsAction action;
    ASSERT_TRUE(action.IsActive());
    EXPECT_FALSE(action.IsActive()) << "once a run";
    // The task is kept in a local so that the action goes on running while the host steps through
    // frames.
    auto perform = action.Perform(nullptr);
    ASSERT_TRUE(host.RunUntil([] { return ShownOffline() != nullptr; }, 120));
    host.RunFrames(10);
    OfflineRewardsPopup* popup = ShownOffline();
    EXPECT_FALSE(Active(Part(*popup, "Manager"))) << "opened not from the shop";
    // The popup is open and the action still pending, so whatever waits on the action also waits
    // for the player.
    EXPECT_FALSE(perform.IsCompleted());
    popup->ClaimButton()->OnClick();
    ASSERT_TRUE(host.RunUntil([&] { return perform.IsCompleted(); }, 600)) << "it waits for the popup to hide";

    // Again a new action with an unused turn and a ready feature, so its refusal can come from the
    // reward alone, which is now 0.
    OfflineRewardsAction taken;
    EXPECT_FALSE(taken.IsActive()) << "nothing waits once taken";
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
