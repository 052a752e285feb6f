// The level-up popup over the shipped template: its rows, the advert and the plain take, the
// flights into the top bar, the tutorial's layer, and the pooled views given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Tutorials/TutorialService.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/LevelUp/CurrencyRewardView.h"
#include "Scripts/UI/Popup/LevelUp/UnlockContentView.h"
#include "Scripts/UI/TopBar/LevelBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/UI/Popup/LevelUp/LevelUpTestSupport.h"

namespace {

using namespace Geartide;
using Configs::ContentModel;
using Configs::GlobalLevel::ContentType;
using Resources = std::vector<std::pair<Currency, int32_t>>;
using LevelUpTests::RunningTutorial;
using LevelUpTests::ScriptedAds;

// Adds to the shared fixture a way to open the popup directly with made-up data, so no experience
// has to be earned. The level passed need not follow the player's own: the tests open level 4 for
// a player at level 1.
class LevelUpPopupTest : public LevelUpTests::LevelUpTest {
protected:
    // Opens the popup as the service does and waits for its show.
    LevelUpPopup* Open(int32_t level, Resources resources, std::vector<ContentModel> contents = {}) {
        LevelUpPopupData data{level, std::move(resources), std::move(contents)};
        PopupManager::Open<LevelUpPopup, LevelUpPopupData>(std::move(data));
        if (!WaitShown()) return nullptr;
        // Its rows' views have come out.
        host.RunFrames(30);
        return Shown();
    }
    static float Height(const LevelUpPopup& popup) { return popup.Background()->RectNode()->SizeDelta().y; }
    // Counts the parents too, so a row inside a hidden container is hidden. The row must not be
    // null.
    static bool Active(Engine::Transform* row) { return row->GetSceneObject()->ActiveInHierarchy(); }
    // The service and its bar must exist; the result is a reference into the shipped top bar, not
    // a double.
    MainTopBar& Bar() const { return *Tools::Services::Get<TopBarService>()->TopBar(); }
};

// The cases share one host and run one after another, so each closes its popup before the next
// opens.
TEST_F(LevelUpPopupTest, ARowShowsOnlyWithEntriesContentAboveRewardsAndTheBackgroundFitsThem) {
    struct Case {
        const char* name;
        Resources resources;
        std::vector<ContentModel> contents;
        float height;
    };
    // Each visible row accounts for 410 units of height, whatever it holds: one row gives 410, two
    // give 820.
    const Case cases[] = {
        {"rewards only", {{Currency::Bucks, 50}}, {}, 410},
        {"content only", {}, {{ContentType::Area, "Garage"}}, 410},
        {"both", {{Currency::Gems, 5}, {Currency::Bucks, 50}}, {{ContentType::Area, "Storage"}}, 820},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are passed by value, so the popup gets copies and the case keeps its own for
        // the comparisons below.
        LevelUpPopup* popup = Open(2, c.resources, c.contents);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Active(popup->RewardContainer()), !c.resources.empty());
        EXPECT_EQ(Active(popup->ContentContainer()), !c.contents.empty());
        if (!c.resources.empty() && !c.contents.empty()) {
            EXPECT_EQ(popup->ContentContainer()->Parent(), popup->MainList());
            // A lower sibling index comes earlier in the list, which puts the content above the
            // rewards.
            EXPECT_LT(popup->ContentContainer()->GetSiblingIndex(), popup->RewardContainer()->GetSiblingIndex());
        }
        EXPECT_EQ(Height(*popup), c.height);
        EXPECT_EQ(popup->CurrencyRewards().Views().size(), c.resources.size());
        EXPECT_EQ(popup->UnlockContent().Views().size(), c.contents.size());
        // Leaves without taking, so no rewards are granted between the cases.
        popup->BackPressed();
        ASSERT_TRUE(WaitClosed());
    }
}

TEST_F(LevelUpPopupTest, TheViewsShowIconsAndShortAmountsAndGoBackToThePoolWhenItHides) {
    LevelUpPopup* popup = Open(4, {{Currency::Bucks, 1500}, {Currency::Gems, 15}},
                               {{ContentType::Vehicle, "Scooter"}, {ContentType::Area, "no such area"}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardMultiplierText()->Value(), "x3") << "the shipped multiplier";
    const auto& rewards = popup->CurrencyRewards().Views();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->AmountText()->Value(), "1.5k");
    EXPECT_EQ(rewards[0]->Icon()->Sprite()->Name(), "Bucks");
    auto* text = rewards[0]->AmountText()->GetSceneObject()->GetComponent<Engine::RectTransform>();
    // "1.5k" has four characters, so the width is 4 x 40 = 160. It follows the shortened text, not
    // the number 1500.
    EXPECT_EQ(text->SizeDelta().x, 160) << "40 units per character";
    EXPECT_EQ(rewards[1]->AmountText()->Value(), "15");
    EXPECT_EQ(rewards[1]->Icon()->Sprite()->Name(), "Gems");
    const auto& contents = popup->UnlockContent().Views();
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0]->Icon()->Sprite()->Name(), "Vehicle_Scooter");
    EXPECT_EQ(contents[0]->AmountText()->Value(), "Ride faster for a while.");
    EXPECT_EQ(contents[1]->Icon()->Sprite()->Name(), "Area_Default") << "a content without an icon shows its kind's";
    EXPECT_EQ(contents[1]->AmountText()->Value(), "");
    for (const auto& view : rewards) EXPECT_TRUE(view->GetSceneObject()->ActiveInHierarchy());

    auto& pool = Brannock::ObjectPool::UIPool::Instance();
    std::vector<Engine::SceneObject*> lent;
    // The scene objects are noted while the popup still holds its views; its list cannot be relied
    // on after it has hidden.
    for (const auto& view : rewards) lent.push_back(view->GetSceneObject());
    popup->BackPressed();
    ASSERT_TRUE(WaitClosed());
    host.RunFrames(2);
    // Given back before the popup's view goes, not destroyed with it.
    int back = 0;
    // Counts only objects that are back in the pool and were lent to this popup, so other pooled
    // views do not raise the number. Entries that are null are skipped.
    for (const auto& made : *pool.MadeObjects(PoolKeys::CurrencyRewardView))
        back += made && made->InPool() && std::find(lent.begin(), lent.end(), made->GetSceneObject()) != lent.end();
    EXPECT_EQ(back, 2);

    // Opened again, it shows this data's views only.
    popup = Open(5, {{Currency::Gems, 10}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrencyRewards().Views().size(), 1u);
    EXPECT_TRUE(popup->UnlockContent().Views().empty());
}

// Grants happen inside the press while the flights run on afterwards, so the test checks the
// player's data first, then watches the top bar until the popup closes, and finally looks at both
// again.
TEST_F(LevelUpPopupTest, TakingGrantsTheRewardsStoresTheLevelFliesThemInAndCloses) {
    // The data service keeps the vehicles granted.
    Data::VehicleDataManager* vehicles = Tools::Services::Get<DataService>()->Vehicles();
    ASSERT_NE(vehicles, nullptr);
    const std::size_t owned = vehicles->Data().EnabledVehicles.size();
    const int32_t bucks = player->Bucks(), gems = player->Gems();
    BaseTopBar* bucksEntry = Bar().Get(Currency::Bucks);
    ASSERT_FALSE(bucksEntry->IsShowed()) << "the bar's entries start hidden";
    // Remembered to show later that the entry does not normally live on the popup's layer.
    const int entryLayer = bucksEntry->GetSceneObject()->Layer();
    LevelUpPopup* popup = Open(4, {{Currency::Gems, 10}, {Currency::Bucks, 150}}, {{ContentType::Vehicle, "Scooter"}, {ContentType::Area, "Garage"}});
    ASSERT_NE(popup, nullptr);

    // Take waits for the plain button to come out before pressing it; false means the popup or the
    // button never appeared.
    ASSERT_TRUE(Take());
    EXPECT_TRUE(popup->IsRewardTaken());
    EXPECT_EQ(player->Bucks(), bucks + 150) << "received at once";
    // A second press while the rewards fly takes nothing more.
    popup->GetOrNoButton()->NoButton()->OnClick();
    EXPECT_EQ(player->Bucks(), bucks + 150);
    EXPECT_EQ(player->Gems(), gems + 10);
    EXPECT_EQ(player->Level(), 4);
    EXPECT_EQ(Bar().LevelBar().CurrentLevel(), 4) << "the level entry shows it at once";
    // The data holds a vehicle and an area, yet the list of vehicles grows by one.
    ASSERT_EQ(vehicles->Data().EnabledVehicles.size(), owned + 1) << "only the vehicle is unlocked";
    EXPECT_EQ(vehicles->Data().EnabledVehicles.back().VehicleType, VehicleType::Scooter);
    // The hidden entry comes out on the popup's layer for its flight, then hides again.
    bool shownOnPopupLayer = false;
    // The entry is out only for part of the flight, so it is sampled each time the condition runs
    // and |= keeps a single sighting. Checking after the closing would be too late.
    ASSERT_TRUE(host.RunUntil([&] {
        shownOnPopupLayer |= bucksEntry->IsShowed() && bucksEntry->GetSceneObject()->Layer() == 11;
        return !Shown();
    }, 600)) << "it closes once the flights are in";
    EXPECT_TRUE(shownOnPopupLayer);
    // Time for the entry to hide again once the popup has gone.
    host.RunFrames(60);
    EXPECT_FALSE(bucksEntry->IsShowed());
    EXPECT_EQ(bucksEntry->Value(), player->Bucks());
    // Without this, seeing the entry on layer 11 would prove nothing: it might have been there all
    // along.
    EXPECT_NE(entryLayer, 11);
    EXPECT_EQ(player->Bucks(), bucks + 150);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// One popup goes through three presses of the advert button: no advert ready, one not watched to
// the end, and one watched. Only the last may grant anything or close it.
TEST_F(LevelUpPopupTest, TheAdvertMultipliesTheRewardsWhenWatchedAndLeavesThePopupOpenOtherwise) {
    const int32_t bucks = player->Bucks();
    // The shipped ads service has no advert ready (its SDK was never started): nothing is granted.
    LevelUpPopup* popup = Open(2, {{Currency::Bucks, 150}});
    ASSERT_NE(popup, nullptr);
    popup->GetOrNoButton()->ConfirmButton()->OnClick();
    host.RunFrames(30);
    EXPECT_EQ(Shown(), popup);
    EXPECT_EQ(player->Bucks(), bucks);
    // The level stays too: the popup was opened for level 2, but opening alone does not store it.
    EXPECT_EQ(player->Level(), 1);

    ScriptedAds ads;
    // Picks the overload for ScriptedAds, which first removes the shipped service. The popup is
    // already open, so the later presses reach this double only because the service is looked up
    // at the press.
    Register(ads);
    ads.watched = false;
    popup->GetOrNoButton()->ConfirmButton()->OnClick();
    host.RunFrames(30);
    EXPECT_EQ(Shown(), popup) << "an advert not watched to the end grants nothing";
    EXPECT_EQ(player->Bucks(), bucks);

    ads.watched = true;
    popup->GetOrNoButton()->ConfirmButton()->OnClick();
    // Allows more frames than the default 300, since the rewards fly into the bar before the popup
    // closes.
    ASSERT_TRUE(WaitClosed(600));
    EXPECT_EQ(player->Bucks(), bucks + 450) << "150 times the multiplier 3";
    EXPECT_EQ(player->Level(), 2);
    // Two entries, one for the unwatched and one for the watched advert; the first press went to
    // the shipped service and is not recorded here.
    EXPECT_EQ(ads.placements, (std::vector<Ads::RewardAdsPlacement>{Ads::RewardAdsPlacement::level_up,
                                                                    Ads::RewardAdsPlacement::level_up}));
    EXPECT_EQ(ads.anchors, (std::vector<Engine::Transform*>{nullptr, nullptr}));
}

// Opens the popup twice, first without a running tutorial and then with one, so the difference in
// layer comes from the tutorial alone.
TEST_F(LevelUpPopupTest, DuringATutorialTheBlockerTakesTheTutorialLayerAndThePopupIsHighlightedUntilHidden) {
    LevelUpPopup* popup = Open(2, {{Currency::Bucks, 50}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BlockerLayer(), 11);
    popup->BackPressed();
    ASSERT_TRUE(WaitClosed());

    // In the shipped tutorial service's place, which runs none.
    Tools::Services::UnregisterService<Geartide::Tutorials::TutorialService>();
    RunningTutorial tutorial;
    Register(tutorial);
    popup = Open(2, {{Currency::Bucks, 50}});
    ASSERT_NE(popup, nullptr);
    // Layer 15 instead of the usual 11: the layer is chosen anew at each opening, by whether a
    // tutorial runs.
    EXPECT_EQ(popup->BlockerLayer(), 15);
    // Exactly one entry, so the popup itself is highlighted, and only once.
    EXPECT_EQ(tutorial.highlighted, std::vector<Engine::Component*>{popup});
    // The highlight must last as long as the popup is up, so nothing may be released yet.
    EXPECT_TRUE(tutorial.unhighlighted.empty());
    ASSERT_TRUE(Take());
    ASSERT_TRUE(WaitClosed(600));
    EXPECT_EQ(tutorial.unhighlighted, std::vector<Engine::Component*>{popup}) << "once it has hidden";
}

}  // namespace
