// The shop page on the shipped station: its categories by the gate and the bought packs, where it
// scrolls when opened at a category or a currency, and what its packs spend, give and record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PurchaseStore/PurchaseStore.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/CurrencyProduct.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Shop/ISpecialOffers.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Page/Shop/ShopCategoryViews.h"
#include "Scripts/UI/Page/Shop/ShopPackViews.h"
#include "Scripts/UI/Page/Shop/PackCategoryViews.h"
#include "Scripts/UI/Page/Shop/ShopPage.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollView.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Geartide::UI::ShopPage::BaseCategoryView;
using Geartide::UI::ShopPage::BucksCategoryView;
using Geartide::UI::ShopPage::BucksExchangePackView;
using Geartide::UI::ShopPage::GemsCategoryView;
using Geartide::UI::ShopPage::NoAdsCategoryView;
using Geartide::UI::ShopPage::PremiumCategoryView;
using Geartide::UI::ShopPage::ShopPageData;
using Geartide::UI::ShopPage::ShopSpecialOffersCategoryView;
using Geartide::UI::ShopPage::SpecialOffersPackView;
using ShopView = Geartide::UI::ShopPage::ShopPage;
using Shop::ShopCategoryType;
using Names = Triggers::FeatureNames;

TEST(ShopPackTest, ABucksPackIsItsPercentageOfTheEstimateRoundedUp) {
    struct Case {
        int32_t estimate, percentage, bucks;
        const char* label;
    };
    // 10% of 1234 is 123.4 and becomes 124, while 100% of 99 is already whole and stays 99. An
    // estimate of 0 gives 0, not a minimum of 1. The label is shortened for large amounts: 200000
    // reads 200k.
    const Case cases[] = {{1234, 10, 124, "124"}, {2000000, 10, 200000, "200k"}, {0, 50, 0, "0"}, {99, 100, 99, "99"}};
    for (const Case& c : cases) {
        const int32_t bucks = BucksExchangePackView::BucksAmount(c.estimate, c.percentage);
        EXPECT_EQ(bucks, c.bucks) << c.estimate << " at " << c.percentage << "%";
        EXPECT_EQ(CurrencyExtensions::GetCurrencyAmountDisplayText(bucks), c.label);
    }
}

TEST(ShopPageScrollTest, TheFirstCategorySitsAtTheTopTheLastAtTheBottomAndASingleOneAtZero) {
    struct Case {
        int index, count;
        std::optional<float> target;
    };
    // The positions run from 1 at the top to 0 at the bottom, so the target is 1 - index / (count
    // - 1): index 3 of 5 gives 1 - 3/4 = 0.25. A single category would divide by zero and is
    // expected at 0. An index outside the list, or an empty list, has no target.
    const Case cases[] = {{3, 5, 0.25f}, {0, 5, 1.0f}, {4, 5, 0.0f}, {1, 3, 0.5f}, {0, 1, 0.0f},
                          {-1, 5, std::nullopt}, {5, 5, std::nullopt}, {0, 0, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ShopView::ScrollTarget(c.index, c.count), c.target) << c.index << " of " << c.count;
}

class ShopPageTest : public TestSupport::StationTest {
protected:
    ShopPageTest() : StationTest(true) {}

    void SetUp() override {
        ASSERT_TRUE(StartServices());
        // The gate comes from the services, so they must have started; the tests use it to open
        // categories.
        gate = Tools::Services::Get<Triggers::TriggersService>();
        ASSERT_NE(gate, nullptr);
        // A fatal assertion inside RunCore returns from RunCore alone. The wrapper makes SetUp
        // stop as well, instead of going on with a core that did not start.
        ASSERT_NO_FATAL_FAILURE(RunCore());
        player = data->Player();
    }
    void TearDown() override { ReportLoggedProblems(); }

    // The tests call this while the shop is closed; the unlocked categories appear the next time
    // it opens.
    void Unlock(std::initializer_list<const char*> features) {
        for (const char* feature : features) gate->UnlockFeature(feature);
    }
    // Opens the shop as the screens do and waits for its show to complete.
    ShopView* Open(const std::function<void(Shop::IShopPages&)>& open) {
        auto* pages = Tools::Services::FindService<Shop::IShopPages>();
        if (!pages) return nullptr;
        open(*pages);
        ShopView* page = nullptr;
        host.RunUntil(
            [&] {
                // That the page exists is not enough, because its view outlives a hide and is
                // found again on a later open. It must also be on top and interactive, which marks
                // the end of its show.
                page = PageManager::GetPage<ShopView>();
                return page && PageManager::IsTop<ShopView>() && page->IsInteractable;
            },
            300);
        // The scroll's tween and the tiles' pictures.
        host.RunFrames(45);
        return page;
    }
    // Keeps the order of the page's list, so comparing the result checks the order of the
    // categories as well as which are there.
    static std::vector<ShopCategoryType> Types(const ShopView& page) {
        std::vector<ShopCategoryType> types;
        for (BaseCategoryView* view : page.Categories()) types.push_back(view->CategoryType());
        return types;
    }
    // 1 is the top of the list and 0 the bottom, the same scale as the scroll targets.
    static float Position(const ShopView& page) { return page.ListContainer()->VerticalNormalizedPosition(); }
    // Waits for the in-game page to be interactive, so that the shop has hidden and given back its
    // categories before a test looks at it or opens it again.
    void BackToCorePage() {
        PageManager::Open<CorePage>();
        host.RunUntil([] { return PageManager::IsTop<CorePage>() && PageManager::GetPage<CorePage>()->IsInteractable; }, 300);
    }

    Triggers::TriggersService* gate = nullptr;
    Data::PlayerDataManager* player = nullptr;
};

TEST_F(ShopPageTest, CategoriesFollowTheGateAndThePurchasesInTheTablesOrder) {
    using T = ShopCategoryType;
    // A fresh start has the no-ads, bucks and gem categories open.
    ShopView* page = Open([](Shop::IShopPages& pages) { pages.OpenShop(T::None); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Types(*page), (std::vector{T::NoAds, T::Bucks, T::Gems}));
    EXPECT_FALSE(page->GetData().has_value()) << "opened without data";
    // A category that is not shown is answered with null, so tests check the pointer before they
    // use it.
    EXPECT_EQ(page->GetCategory<ShopSpecialOffersCategoryView>(), nullptr);
    BackToCorePage();
    EXPECT_TRUE(Types(*page).empty()) << "the categories go back to the pool when the page has hidden";

    // The special offers are unlocked before premium, yet premium has to come first below: the
    // order of unlocking has no say in the order of the list.
    Unlock({Names::ShopSpecialOffersCategory, Names::ShopPremiumCategory, Names::ShopOfflineIncomeCategory});
    page = Open([](Shop::IShopPages& pages) { pages.OpenShop(T::Gems); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Types(*page), (std::vector{T::Premium, T::NoAds, T::Bucks, T::Gems, T::SpecialOffers, T::OfflineIncome}));
    BackToCorePage();

    // Buying no-ads removes that category alone; premium stays on sale. The purchase is recorded
    // straight in the shop data while the shop is closed, and the next open has to reflect it.
    data->Shop()->OnNoAdsPurchased();
    page = Open([](Shop::IShopPages& pages) { pages.OpenShop(T::None); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Types(*page), (std::vector{T::Premium, T::Bucks, T::Gems, T::SpecialOffers, T::OfflineIncome}));
    BackToCorePage();

    // With premium bought too, both pack categories are gone and the list begins with bucks.
    data->Shop()->OnPremiumPurchased();
    page = Open([](Shop::IShopPages& pages) { pages.OpenShop(T::None); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Types(*page), (std::vector{T::Bucks, T::Gems, T::SpecialOffers, T::OfflineIncome}));
}

TEST_F(ShopPageTest, WithFiveCategoriesTheGemsFourthTheGemsCategoryScrollsToAQuarter) {
    // These two join the three that are open from the start and make five. Gems is then at index
    // 3, which gives 1 - 3/4 = 0.25.
    Unlock({Names::ShopSpecialOffersCategory, Names::ShopPremiumCategory});
    ShopView* page = Open([](Shop::IShopPages& pages) { pages.OpenShop(ShopCategoryType::Gems); });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Types(*page), (std::vector{ShopCategoryType::Premium, ShopCategoryType::NoAds, ShopCategoryType::Bucks,
                                         ShopCategoryType::Gems, ShopCategoryType::SpecialOffers}));
    EXPECT_EQ(page->ScrollTarget(ShopCategoryType::Gems), 0.25f);
    // The target above is compared exactly, but the position is where the list came to rest after
    // its tween, so it gets a small tolerance.
    EXPECT_NEAR(Position(*page), 0.25f, 0.02f);
}

TEST_F(ShopPageTest, APremiumCategoryThatSoldItsPackTakesTheNoAdsCategoryWithIt) {
    // Premium and no-ads must both be on the page here, since the test is about one taking the
    // other along.
    Unlock({Names::ShopPremiumCategory});
    ShopView* page = Open([](Shop::IShopPages& pages) { pages.OpenShop(ShopCategoryType::None); });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Types(*page), (std::vector{ShopCategoryType::Premium, ShopCategoryType::NoAds, ShopCategoryType::Bucks,
                                         ShopCategoryType::Gems}));
    // The no-ads popup closed without a buy leaves its category in place.
    auto* noAds = page->GetCategory<NoAdsCategoryView>();
    ASSERT_NE(noAds, nullptr);
    noAds->GetButton()->OnClick();
    ASSERT_TRUE(host.RunUntil([] { return PopupManager::IsTop<UI::ShopPopups::NoAdsPopup>(); }, 300));
    // Lets the popup finish showing before it is closed.
    host.RunFrames(60);
    PopupManager::CloseLast();
    ASSERT_TRUE(host.RunUntil([] { return !PopupManager::TopContext(); }, 300));
    // The page gets a few frames to react to the closed popup; a category wrongly removed would be
    // missing from the count of four below.
    host.RunFrames(5);
    EXPECT_EQ(Types(*page).size(), 4u);

    auto* premium = page->GetCategory<PremiumCategoryView>();
    ASSERT_NE(premium, nullptr);
    // The pack's resources in its slots.
    EXPECT_EQ(premium->Rewards()[0]->Value(), "x500");
    EXPECT_EQ(premium->Rewards()[1]->Value(), "x5000");
    // Called directly in place of a purchase, so the store is not involved. The page stays open,
    // and its list must shrink at once from four categories to two, without the reopening that the
    // purchases in the earlier test go through.
    premium->OnBecomeEmpty();
    EXPECT_EQ(Types(*page), (std::vector{ShopCategoryType::Bucks, ShopCategoryType::Gems}));
}

TEST_F(ShopPageTest, OpenedAtACategoryOrACurrencyTheListScrollsThere) {
    // Adds the special offers to the three categories open from the start. With four in the list
    // each step is a third: gems at index 2 gives 1 - 2/3 = 1/3.
    Unlock({Names::ShopSpecialOffersCategory});
    struct Case {
        const char* name;
        ShopPageData data;
        std::optional<float> target;
    };
    // Four categories: no-ads at the top (1), bucks (2/3), gems (1/3), special offers at the bottom.
    const Case cases[] = {
        {"gems by category", {ShopCategoryType::Gems, Currency::Unknown}, 1.0f / 3},
        {"the last category", {ShopCategoryType::SpecialOffers, Currency::Unknown}, 0.0f},
        {"gems by currency", {ShopCategoryType::None, Currency::Gems}, 1.0f / 3},
        {"bucks by currency", {ShopCategoryType::None, Currency::Bucks}, 2.0f / 3},
        {"a currency the shop does not sell", {ShopCategoryType::None, Currency::Stones}, std::nullopt},
        {"a category that is not shown", {ShopCategoryType::Premium, Currency::Unknown}, std::nullopt},
    };
    for (const Case& c : cases) {
        ShopView* page = Open([&](Shop::IShopPages& pages) {
            // Opened through the page manager, because each case passes the whole data, a category
            // or a currency, in one form. The shop service that Open hands over is not needed for
            // this.
            PageManager::Open<ShopView, ShopPageData>(c.data);
            (void)pages;
        });
        ASSERT_NE(page, nullptr) << c.name;
        // The currency cases carry no category, so there is none to ask a target for; they are
        // checked by the list's position alone.
        if (c.data.CategoryType != ShopCategoryType::None) {
            // Compares just whether there is a target; its value is checked through the position
            // below.
            EXPECT_EQ(page->ScrollTarget(c.data.CategoryType).has_value(), c.target.has_value()) << c.name;
        }
        // Without a target no particular position is promised, so those cases are left to the
        // check for a finite number.
        if (c.target) {
            // The content is taller than the view: the position follows the target.
            EXPECT_NEAR(Position(*page), *c.target, 0.02f) << c.name;
        }
        // An unknown currency or a hidden category must not leave the list at NaN or infinity.
        EXPECT_TRUE(std::isfinite(Position(*page))) << c.name;
        // Closes the shop between cases, so each one scrolls on a fresh open and not from where
        // the last one ended.
        BackToCorePage();
    }
}

TEST_F(ShopPageTest, ABucksPackSpendsItsGemsAndGivesItsBucksOrShowsTheGemPacks) {
    Unlock({Names::ShopSpecialOffersCategory});
    // Opened at the bottom on purpose: the gem packs are then out of place, and the scroll to them
    // after the failed buy can be seen.
    ShopView* page = Open([](Shop::IShopPages& pages) { pages.OpenShop(ShopCategoryType::SpecialOffers); });
    ASSERT_NE(page, nullptr);
    auto* bucks = page->GetCategory<BucksCategoryView>();
    ASSERT_NE(bucks, nullptr);
    BucksExchangePackView* pack = bucks->GetView(0);
    ASSERT_NE(pack, nullptr);
    const int32_t estimate = BucksCategoryView::GetCommonSum();
    EXPECT_GT(estimate, 0) << "the owned bay brings customers";
    // The first pack is worth half the estimate, rounded up. The estimate is read from the
    // category itself, so the check does not depend on how much the station earns.
    EXPECT_EQ(pack->Amount(), BucksExchangePackView::BucksAmount(estimate, 50));
    EXPECT_EQ(pack->LabelAmount()->Value(), "x" + CurrencyExtensions::GetCurrencyAmountDisplayText(pack->Amount()));
    EXPECT_EQ(pack->LabelPrice()->Value(), "<sprite name=\"Gems\"> 20");
    EXPECT_NE(pack->IconLoot()->Sprite(), nullptr) << "the picture of the view config";
    EXPECT_NE(pack->ItemVfx(), nullptr);
    EXPECT_NE(pack->HighlightVfx(), nullptr);
    EXPECT_TRUE(bucks->ItemsAnimation().has_value()) << "the highlight loop runs";

    // Short of gems: nothing changes, and the gem packs come into view.
    player->TrySpend(player->Gems(), Currency::Gems, Analytics::GamePlacement::Shop, CurrencyBarUpdateType::Apply, false);
    // Taken after the gems are spent and used for both presses, since the first one must leave the
    // bucks as they are.
    const int32_t bucksBefore = player->Bucks();
    ASSERT_LT(Position(*page), 0.1f) << "opened at the special offers";
    pack->Button()->OnClick();
    host.RunFrames(45);
    EXPECT_EQ(player->Bucks(), bucksBefore);
    EXPECT_EQ(player->Gems(), 0);
    // Gems is the third of four categories, so its target is 1 - 2/3 = 1/3.
    EXPECT_NEAR(Position(*page), 1.0f / 3, 0.02f);

    // 25 gems cover the price of 20 and leave 5, which shows that the price is taken once and not
    // the whole balance.
    player->Receive(25, Currency::Gems, Analytics::GamePlacement::Shop, CurrencyBarUpdateType::Apply, false);
    pack->Button()->OnClick();
    host.RunFrames(120);
    EXPECT_EQ(player->Gems(), 5);
    EXPECT_EQ(player->Bucks(), bucksBefore + pack->Amount());
}

TEST_F(ShopPageTest, AGemPackIsBoughtInTheStoreAndACancelledBuyChangesNothing) {
    ShopView* page = Open([](Shop::IShopPages& pages) { pages.OpenShopForCurrency(Currency::Gems); });
    ASSERT_NE(page, nullptr);
    auto* gems = page->GetCategory<GemsCategoryView>();
    ASSERT_NE(gems, nullptr);
    auto* pack = gems->GetView(0);
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->Product(), nullptr);
    EXPECT_EQ(pack->LabelAmount()->Value(), "x80");
    EXPECT_EQ(pack->LabelPrice()->Value(), "$0.99");

    const int32_t before = player->Gems();
    // The result is queued before the press, as the purchase that the press starts is the one to
    // receive it.
    Sdk::PurchaseStore::Instance().QueueResult(Sdk::PurchaseStore::ResultCode::Canceled);
    pack->Button()->OnClick();
    host.RunFrames(150);
    EXPECT_EQ(player->Gems(), before);

    Sdk::PurchaseStore::Instance().QueueResult(Sdk::PurchaseStore::ResultCode::Success);
    pack->Button()->OnClick();
    host.RunFrames(150);
    // The balance before the cancelled buy still serves: a cancelled press that gave gems, or a
    // success counted twice, would miss the 80 of a single pack.
    EXPECT_EQ(player->Gems(), before + 80);
}

TEST_F(ShopPageTest, ASpecialOfferGivesItsTakesAndASoldOutOneNothing) {
    Unlock({Names::ShopSpecialOffersCategory});
    ShopView* page = Open([](Shop::IShopPages& pages) { pages.OpenShop(ShopCategoryType::SpecialOffers); });
    ASSERT_NE(page, nullptr);
    auto* offers = page->GetCategory<ShopSpecialOffersCategoryView>();
    ASSERT_NE(offers, nullptr);
    SpecialOffersPackView* gems = offers->GetView(1);
    ASSERT_NE(gems, nullptr);
    // The tile is fetched by its index, so this pins down that it really is the gems offer before
    // its numbers are checked.
    ASSERT_EQ(gems->Currency(), Currency::Gems);
    auto* service = Shop::ISpecialOffers::Find();
    ASSERT_NE(service, nullptr);
    // One free take is left, so the tile has to show the free price and not ask for an advert.
    ASSERT_EQ(service->GetOfferModel(Currency::Gems)->FreeTimes, 1);
    EXPECT_FALSE(gems->IsAd());
    EXPECT_EQ(gems->LabelPrice()->Value(), SpecialOffersPackView::FreePrice);
    EXPECT_EQ(gems->LabelAmount()->Value(), "x5");

    const int32_t before = player->Gems();
    gems->Button()->OnClick();
    host.RunFrames(30);
    // The free take gives the 5 gems on the label and uses up the single free time, after which
    // the same tile offers its two advert takes.
    EXPECT_EQ(player->Gems(), before + 5);
    EXPECT_EQ(service->GetOfferModel(Currency::Gems)->FreeTimes, 0) << "the take is recorded";
    EXPECT_TRUE(gems->IsAd());
    EXPECT_EQ(gems->LabelPrice()->Value(), SpecialOffersPackView::AdsPrice);
    EXPECT_EQ(gems->AdsAmountText()->Value(), "2");

    // Both advert takes used up elsewhere: the tile turns to its sold-out face with the countdown.
    ASSERT_TRUE(service->SubscribeAttempt(Currency::Gems));
    // Each call uses one of the two advert takes, which brings them to 0. The tile has no part in
    // this, so it is handed the new model by hand on the next line.
    ASSERT_TRUE(service->SubscribeAttempt(Currency::Gems));
    gems->UpdateView(*service->GetOfferModel(Currency::Gems), true);
    host.RunFrames(40);
    EXPECT_TRUE(gems->IsSoldOut());
    EXPECT_FALSE(gems->DefaultContainer()->ActiveSelf());
    EXPECT_TRUE(gems->SoldOutContainer()->ActiveSelf());
    EXPECT_FALSE(gems->Timer()->Value().empty());

    // A press that still reaches the sold-out tile grants nothing and records nothing.
    const int32_t soldOut = player->Gems();
    // OnClick is called on the button itself, so the press gets through although the tile's
    // default face is hidden.
    gems->Button()->OnClick();
    host.RunFrames(30);
    EXPECT_EQ(player->Gems(), soldOut);
    // The count must stay at 0 and not fall below it.
    EXPECT_EQ(service->GetOfferModel(Currency::Gems)->AdsTimes, 0);
}

TEST_F(ShopPageTest, TheBackButtonOpensTheInGamePage) {
    ShopView* page = Open([](Shop::IShopPages& pages) { pages.OpenShop(ShopCategoryType::None); });
    ASSERT_NE(page, nullptr);
    // The button is found by its name in the page's layout, so renaming it there breaks this test.
    auto* back = page->GetSceneObject()->GetTransform()->Find("BackButton");
    ASSERT_NE(back, nullptr);
    back->GetSceneObject()->GetComponent<Brannock::UI::BaseButton>()->OnClick();
    // Only the page on top matters here; the test does not wait for the in-game page to become
    // interactive.
    EXPECT_TRUE(host.RunUntil([] { return PageManager::IsTop<CorePage>(); }, 300));
}

}  // namespace
