// The no-ads and premium pack popups over their shipped templates: the tiles of each layout, the
// price, a purchase that flies the extras in before closing, a cancelled one, the premium pack's
// vehicles, and the tiles given back to the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "PurchaseStore/PurchaseStore.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/Shop/PurchaseService.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/Popup/Shop/RewardViews.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"
#include "UIFlow/Contexts/IDataSender.h"
#include "game/Scripts/UI/Popup/LevelUp/LevelUpTestSupport.h"

namespace {

using namespace Geartide;
using UI::ShopPopups::BaseRewardView;
using UI::ShopPopups::NoAdsPopup;
using UI::ShopPopups::NoAdsPopupData;
using UI::ShopPopups::NoAdsStates;
using UI::ShopPopups::PremiumPackPopup;
using Store = Sdk::PurchaseStore;

// Gives one entry per view, in order, with a marker for a reference whose tile no longer exists.
// The lists stay equally long, so a comparison shows which tile is missing.
std::vector<std::string> Texts(const std::vector<Engine::Ref<BaseRewardView>>& views) {
    std::vector<std::string> texts;
    for (const auto& view : views) texts.push_back(view ? view->RewardText()->Value() : "<gone>");
    return texts;
}

// Works like Texts(), but a lost tile and a tile without a sprite both read as none.
std::vector<std::string> Icons(const std::vector<Engine::Ref<BaseRewardView>>& views) {
    std::vector<std::string> icons;
    for (const auto& view : views) {
        const auto& sprite = view ? view->RewardIcon()->Sprite() : nullptr;
        icons.push_back(sprite ? sprite->Name() : "<none>");
    }
    return icons;
}

// Boots the game through its base fixture and then listens to the popups' closing events for the
// whole test. What a pack showed and answered is noted at the moment it starts to close, so the
// tests need not touch a popup that has gone.
class PackPopupsTest : public LevelUpTests::LevelUpTest {
protected:
    void SetUp() override {
        LevelUpTest::SetUp();
        purchases = Tools::Services::Get<Shop::PurchaseService>();
        ASSERT_NE(purchases, nullptr);
        // The store answers over several frames, so the service is waited for here. A fatal
        // failure in SetUp keeps the test's body from running, so no test starts without prices.
        ASSERT_TRUE(host.RunUntil([&] { return purchases->IsInitialized(); }, 120));
        closeStarted = Popup::CloseStarted.Subscribe([this](Popup* popup) {
            // The event arrives for every popup. Those that don't answer with a bool are skipped,
            // which keeps them from overwriting the noted values.
            auto* pack = dynamic_cast<Brannock::UIFlow::IDataSender<bool>*>(popup);
            if (!pack) return;
            gemsShownAtClose = Bar().Get(Currency::Gems)->Value();
            resultAtClose = pack->Result();
        });
        packClosed = Popup::CloseCompleted.Subscribe([this](Popup* popup) {
            // The condition adds 1 for either pack popup and 0 for others, so a level-up or
            // message popup closing in between is not counted.
            packClosings += dynamic_cast<NoAdsPopup*>(popup) || dynamic_cast<PremiumPackPopup*>(popup);
        });
    }

    template <class T>
    static T* ShownPack() {
        // A popup that is made but hidden, or that lies under another one, counts as not shown.
        auto* popup = PopupManager::GetPopup<T>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<T>() ? popup : nullptr;
    }
    NoAdsPopup* OpenNoAds(NoAdsStates state) {
        PopupManager::Open<NoAdsPopup, NoAdsPopupData>(NoAdsPopupData{state});
        if (!host.RunUntil([] { return ShownPack<NoAdsPopup>() != nullptr; }, 120)) return nullptr;
        // Lets the opening finish before the test presses anything; the popup is looked up again
        // afterwards, so one that closed meanwhile comes back as null.
        host.RunFrames(30);
        return ShownPack<NoAdsPopup>();
    }
    PremiumPackPopup* OpenPremium() {
        PopupManager::Open<PremiumPackPopup>();
        if (!host.RunUntil([] { return ShownPack<PremiumPackPopup>() != nullptr; }, 120)) return nullptr;
        host.RunFrames(30);
        return ShownPack<PremiumPackPopup>();
    }
    bool WaitPackClosed(int frames = 600) {
        // Only closings after this call count. Call it right after the press that closes the
        // popup, since a closing that was already over would never be seen and the wait would run
        // out.
        const int closed = packClosings;
        return host.RunUntil([&] { return packClosings > closed; }, frames);
    }
    // A reference into the live configuration, not a copy, so a test changes the pack itself. It
    // has to do so before it opens the popup, which builds its tiles from it.
    Shop::PremiumProduct& Premium() { return purchases->Config()->GetPremiumProduct(); }
    // The shipped pack (500 gems, 5000 bucks) with this content.
    void SetPremiumContent(nlohmann::json content) {
        // The product keeps the id it already has, so the store still finds it and its price,
        // while its type, resources and content are written anew.
        Premium().FromJson({{"_id", Premium().Id()},
                            {"_inAppType", "premium"},
                            {"_resources", {{{"_currency", "Gems"}, {"_amount", 500}}, {{"_currency", "Bucks"}, {"_amount", 5000}}}},
                            {"_content", std::move(content)}});
    }
    MainTopBar& Bar() const { return *Tools::Services::Get<TopBarService>()->TopBar(); }
    // Counts the tiles made under this key that still exist and lie in the pool. Together with
    // Made(), which counts all that still exist, it shows whether one is still out: equal numbers
    // mean that none is.
    int PooledTiles(const char* key) {
        int pooled = 0;
        for (const auto& made : *Brannock::ObjectPool::UIPool::Instance().MadeObjects(key)) pooled += made && made->InPool();
        return pooled;
    }

    int Made(const char* key) {
        int made = 0;
        for (const auto& object : *Brannock::ObjectPool::UIPool::Instance().MadeObjects(key)) made += static_cast<bool>(object);
        return made;
    }

    Shop::PurchaseService* purchases = nullptr;
    // Read as a pack popup starts to close: its view goes once it has closed.
    int32_t gemsShownAtClose = -1;
    // Starts as false, the same as a refusal, so a test that expects false also waits for the
    // closing first.
    bool resultAtClose = false;
    int packClosings = 0;
    // Their handlers use the fixture's members. As the last members they are destroyed first, so
    // no handler can run on fields that are already gone.
    Engine::ScopedSubscription closeStarted, packClosed;
};

TEST_F(PackPopupsTest, EachNoAdsLayoutShowsItsOwnTilesAndTheStoresPriceAndTheTilesGoBackToThePool) {
    struct Case {
        NoAdsStates state;
        const char* layout;
        const char* other;
        std::vector<std::string> noAdsTiles, shopTiles;
    };
    const Case cases[] = {
        {NoAdsStates::Default, "Default", "Shop", {"+100"}, {}},
        {NoAdsStates::Shop, "Shop", "Default", {}, {"+100 Rare stones for premium designs and offers."}},
    };
    // What the pool holds after each round: the second leaves it as the first did.
    std::vector<std::vector<int>> pooled;
    // The first round makes the tiles, and the second has to manage with them. Tiles that were
    // lost, or made again at each opening, would show as a difference between the two rounds.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.layout);
            NoAdsPopup* popup = OpenNoAds(c.state);
            ASSERT_NE(popup, nullptr);
            ASSERT_EQ(popup->CurrentModel(), popup->GetModel(c.state));
            EXPECT_TRUE(popup->CurrentModel()->_container->ActiveSelf());
            // Picks the layout that was not asked for and checks that it is hidden, so the two
            // never show at once.
            EXPECT_FALSE(popup->GetModel(c.state == NoAdsStates::Shop ? NoAdsStates::Default : NoAdsStates::Shop)
                             ->_container->ActiveSelf());
            EXPECT_EQ(popup->CurrentModel()->_price->Value(), "$2.99");
            EXPECT_EQ(Texts(popup->NoAdsRewards().RewardViews()), c.noAdsTiles);
            EXPECT_EQ(Texts(popup->ShopRewards().RewardViews()), c.shopTiles);
            for (const auto& tiles : {popup->NoAdsRewards().RewardViews(), popup->ShopRewards().RewardViews()}) {
                // The expected list is as long as the tiles are many, so the group that is empty
                // in this layout passes with an empty list; that it should be empty was checked by
                // the texts above.
                EXPECT_EQ(Icons(tiles), std::vector<std::string>(tiles.size(), "Gems"));
                for (const auto& tile : tiles) {
                    EXPECT_EQ(tile->GetTransform()->Parent(), popup->CurrentModel()->_gridLayout.Get());
                    const Engine::Color32 color = tile->Background()->Color();
                    EXPECT_EQ((std::vector<int>{color.r, color.g, color.b, color.a}), (std::vector<int>{90, 60, 160, 160}))
                        << "the popup's colour with the tile's own alpha";
                }
            }
            popup->CurrentModel()->_closeButton->OnClick();
            ASSERT_TRUE(WaitPackClosed());
            // The tiles go back as the view is taken down, shortly after the closing is reported;
            // counting at once could find them still out.
            host.RunFrames(2);
            EXPECT_FALSE(resultAtClose);
        }
        // In order: pooled no-ads tiles, pooled shop tiles, then the same two kinds as made. Four
        // ones therefore mean one tile of each kind was made and both are back.
        pooled.push_back({PooledTiles(PoolKeys::NoAdsRewardView), PooledTiles(PoolKeys::ShopRewardView),
                          Made(PoolKeys::NoAdsRewardView), Made(PoolKeys::ShopRewardView)});
    }
    EXPECT_EQ(pooled[0], (std::vector<int>{1, 1, 1, 1})) << "every tile made is back in the pool";
    EXPECT_EQ(pooled[1], pooled[0]);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(PackPopupsTest, ABoughtNoAdsPackClosesOnlyOnceItsExtrasHaveFlownInAndAnswersTrue) {
    const int32_t gems = player->Gems();
    // Opened with a result, unlike the other tests, to see the answer that a caller waiting on the
    // popup receives, and when it comes.
    auto context = PopupManager::OpenWithResult<NoAdsPopup, NoAdsPopupData, bool>(NoAdsPopupData{NoAdsStates::Shop});
    auto result = context->WaitForResult();
    ASSERT_TRUE(host.RunUntil([] { return ShownPack<NoAdsPopup>() != nullptr; }, 120));
    host.RunFrames(30);
    NoAdsPopup* popup = ShownPack<NoAdsPopup>();
    BaseTopBar* gemsEntry = Bar().Get(Currency::Gems);
    popup->CurrentModel()->_buyButton->OnClick();
    bool countedUp = false;
    ASSERT_TRUE(host.RunUntil([&] {
        // True if in at least one frame the player already owns the 100 gems while the top bar
        // still shows fewer. With 50 gems at the start, that is a balance of 150 beside a bar
        // reading 120; a bar that jumped at once would never set it.
        countedUp |= player->Gems() == gems + 100 && gemsEntry->Value() < player->Gems();
        return result.IsCompleted();
    }, 900));
    EXPECT_TRUE(result.Result());
    EXPECT_TRUE(countedUp) << "the extras flew in after the grant";
    // Read from the bar as the popup began to close: a popup that closed before the last flight
    // landed would have left a smaller number here.
    EXPECT_EQ(gemsShownAtClose, gems + 100) << "closed once every flight had arrived";
    EXPECT_TRUE(Tools::Services::Get<DataService>()->IsNoAdsPurchased());
    EXPECT_EQ(player->Gems(), gems + 100);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(PackPopupsTest, ACancelledPurchaseLeavesThePopupOpenAndItsBuyButtonUsable) {
    NoAdsPopup* popup = OpenNoAds(NoAdsStates::Default);
    ASSERT_NE(popup, nullptr);
    // The queued answer is used up by the next purchase, so the first press is cancelled and the
    // second, with nothing queued, goes through.
    Store::Instance().QueueResult(Store::ResultCode::Canceled);
    popup->CurrentModel()->_buyButton->OnClick();
    // There is no event to wait for when nothing should happen, so a fixed stretch is run, long
    // enough for a wrong closing to show.
    host.RunFrames(120);
    EXPECT_EQ(ShownPack<NoAdsPopup>(), popup);
    EXPECT_FALSE(popup->Result());
    EXPECT_FALSE(Tools::Services::Get<DataService>()->IsNoAdsPurchased());

    // The same button of the same popup is pressed again. If the cancelled purchase had left it
    // disabled, the wait below would run out.
    popup->CurrentModel()->_buyButton->OnClick();
    ASSERT_TRUE(WaitPackClosed(900));
    EXPECT_TRUE(resultAtClose);
    EXPECT_TRUE(Tools::Services::Get<DataService>()->IsNoAdsPurchased());
}

TEST_F(PackPopupsTest, ThePremiumPackShowsItsCurrenciesThenOneTilePerKindOfContentAndUnlocksItsVehiclesInOrder) {
    // Two vehicles, a design and an entry of no kind give just two tiles beside the two
    // currencies: the vehicles share one, the design has its own and the last entry has none.
    SetPremiumContent({{{"_type", "Vehicle"}, {"_name", "Skateboard"}},
                                      {{"_type", "None"}, {"_name", "Nothing"}},
                                      {{"_type", "Design"}, {"_name", "Neon"}},
                                      {{"_type", "Vehicle"}, {"_name", "Scooter"}}});
    // A reference to the live list, so it grows as the purchase unlocks vehicles; owned keeps the
    // old size, which is also the index of the first new entry.
    const auto& vehicles = Tools::Services::Get<DataService>()->Vehicles()->Data().EnabledVehicles;
    const std::size_t owned = vehicles.size();
    const int32_t gems = player->Gems(), bucks = player->Bucks();
    PremiumPackPopup* popup = OpenPremium();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Price()->Value(), "$9.99");
    const auto& tiles = popup->ShopRewards().RewardViews();
    EXPECT_EQ(Texts(tiles), (std::vector<std::string>{"+500 Rare stones for premium designs and offers.",
                                                      "+5000 Cash for repairs, rooms and decor.", "Premium vehicles to ride.",
                                                      "Premium bay designs."}));
    EXPECT_EQ(Icons(tiles), (std::vector<std::string>{"Gems", "Bucks", "Vehicle_Default", "Design_Default"}));

    popup->BuyButton()->OnClick();
    ASSERT_TRUE(WaitPackClosed(900));
    EXPECT_TRUE(resultAtClose);
    ASSERT_EQ(vehicles.size(), owned + 2) << "the design is shown, not unlocked";
    // The new vehicles stand at the end in the order of the pack's content, Skateboard before
    // Scooter, although other entries lie between them.
    EXPECT_EQ(vehicles[owned].VehicleType, VehicleType::Skateboard);
    EXPECT_EQ(vehicles[owned + 1].VehicleType, VehicleType::Scooter);
    EXPECT_EQ(player->Gems(), gems + 500);
    EXPECT_EQ(player->Bucks(), bucks + 5000);
    EXPECT_EQ(gemsShownAtClose, gems + 500);
    EXPECT_TRUE(Tools::Services::Get<DataService>()->IsPremiumPurchased());
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(PackPopupsTest, AVehicleNameThatIsNoVehicleKindIsLoggedAndSkippedAndThePurchaseStillCompletes) {
    // The unknown name comes first on purpose: the Scooter after it is unlocked only if the loop
    // goes on past the bad entry.
    SetPremiumContent({{{"_type", "Vehicle"}, {"_name", "Hovercraft"}}, {{"_type", "Vehicle"}, {"_name", "Scooter"}}});
    const auto& vehicles = Tools::Services::Get<DataService>()->Vehicles()->Data().EnabledVehicles;
    const std::size_t owned = vehicles.size();
    PremiumPackPopup* popup = OpenPremium();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Texts(popup->ShopRewards().RewardViews()).size(), 3u) << "two currencies and one vehicle tile";
    popup->BuyButton()->OnClick();
    ASSERT_TRUE(WaitPackClosed(900)) << "the popup completes and closes";
    EXPECT_TRUE(resultAtClose);
    // One vehicle more, not two, and the last one is the Scooter, so the unknown name left no
    // entry behind.
    ASSERT_EQ(vehicles.size(), owned + 1);
    EXPECT_EQ(vehicles.back().VehicleType, VehicleType::Scooter);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "no vehicle kind: Hovercraft"));
}

TEST_F(PackPopupsTest, APackWithoutExtrasShowsAnEmptyGridAndItsShowCompletesAtOnce) {
    // With neither resources nor content given, the product must drop those it had, or the tiles
    // of the shipped pack would still appear.
    Premium().FromJson({{"_id", Premium().Id()}, {"_inAppType", "premium"}});
    PremiumPackPopup* popup = OpenPremium();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ShopRewards().RewardViews().empty());
    // A controller that was never given a reward. Both of its tasks must be complete as they are
    // returned, with no frame run, so that whoever awaits them is not held up by an empty grid.
    UI::ShopPopups::ShopRewardsController empty;
    EXPECT_TRUE(empty.DoShow().IsCompleted());
    EXPECT_TRUE(empty.DoHide().IsCompleted());
}

}  // namespace
