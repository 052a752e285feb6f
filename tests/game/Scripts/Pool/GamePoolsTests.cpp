// The game's pools as content configures them: advance filling at start, copies on demand, and a
// pool entry for every key the game takes objects by.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CameraPool.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/CoreTooltipPool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/ShopPool.h"
#include "Scripts/Pool/UIPool.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using namespace Brannock::ObjectPool;
using Geartide::PoolKeys;

// Boots a test host with the game's own pools installed, so the tests below see the entries that
// the game itself would use. Filling in advance is not started here; a test that wants it calls
// StartPrePool.
class GamePoolsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // Must come before the pools are installed, because the templates hold these components.
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);  // the game's components, which the templates hold
        Geartide::GamePools::Install(host);
        host.BootEmpty();
    }

    // Every key's parked count against its configured count, after `frames` frames of filling.
    template <class P>
    void ExpectFilled(int frames, bool inAdvance) {
        const auto* keys = P::Instance().TemplatesToPool();
        // This check and the next keep the loop from passing with nothing to compare. They end
        // this helper only, not the calling test.
        ASSERT_NE(keys, nullptr);
        ASSERT_GT(keys->Count(), 0u);
        for (const auto& [key, item] : *keys) {
            // The first copy exists before any frame has run, and each frame adds one until the
            // configured count is reached. A key with a count of 3 has 1, 2, 3 and then still 3
            // copies parked after 0, 1, 2 and 3 frames. Pools that do not fill in advance stay at
            // 0.
            const std::size_t expected = inAdvance ? std::min<std::size_t>(item.Count, frames + 1) : 0;
            EXPECT_EQ(P::Instance().PooledObjects(key)->size(), expected) << Brannock::KeyText(key) << " after " << frames;
        }
    }
};

TEST_F(GamePoolsTest, UiCoreAndCameraPoolsFillOneCopyPerKeyPerFrameTheOthersNever) {
    // Starts the filling and makes the first copy of each key at once, which is why the pass with
    // 0 frames already expects one.
    Geartide::GamePools::StartPrePool();
    // Each pass checks first and runs its frame last, so the loop variable equals the frames run
    // since the start. Going on to 21 also shows that filling stops at the configured count for
    // keys with fewer copies.
    for (int frames = 0; frames <= 21; ++frames) {
        SCOPED_TRACE(frames);
        ExpectFilled<UIPool>(frames, true);
        ExpectFilled<CorePool>(frames, true);
        ExpectFilled<CameraPool>(frames, true);
        ExpectFilled<ShopPool>(frames, false);
        ExpectFilled<CoreTooltipPool>(frames, false);
        host.RunFrames(1);
    }
    // The stand-in templates are real objects, parked inactive under the pool's root.
    const auto& cashViews = *CorePool::Instance().PooledObjects(PoolKeys::CashView);
    ASSERT_FALSE(cashViews.empty());
    const Engine::SceneObject& cash = *cashViews.front()->GetSceneObject();
    EXPECT_FALSE(cash.ActiveSelf());
    EXPECT_EQ(cash.GetTransform()->Parent(), CorePool::Instance().RootNode());
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(GamePoolsTest, ShopAndTooltipPoolsMakeACopyWhenAsked) {
    // Nothing was filled in advance in this test, so the pool has no parked copy and has to make
    // one during the call.
    auto* category = ShopPool::Get<ShopPoolComponent>(PoolKeys::BucksCategory);
    ASSERT_NE(category, nullptr);
    // A copy handed out is active, unlike the parked ones, which wait inactive.
    EXPECT_TRUE(category->GetSceneObject()->ActiveSelf());
    auto* tooltip = CoreTooltipPool::Get<CoreTooltipPoolComponent>(PoolKeys::TooltipButtonViewAd);
    ASSERT_NE(tooltip, nullptr);
    // Gives the object back to its pool: it is parked under its key, and the next request for that
    // key returns the same object instead of making another.
    CoreTooltipPool::Release(*tooltip);
    EXPECT_EQ(CoreTooltipPool::Instance().PooledObjects(PoolKeys::TooltipButtonViewAd)->size(), 1u);
    EXPECT_EQ(CoreTooltipPool::Get<CoreTooltipPoolComponent>(PoolKeys::TooltipButtonViewAd), tooltip);
    // The camera pool is keyed by an enum and not by text; the component carries the key it was
    // taken by.
    auto* camera = CameraPool::Get<CameraPoolComponent>(Geartide::CameraType::DecorRight);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Key(), Geartide::CameraType::DecorRight);
}

template <class P>
std::vector<std::string> Missing(const std::vector<typename P::Key>& keys) {
    // Collects the texts of the keys without an entry instead of stopping at the first, so one
    // failing comparison with an empty list names them all.
    std::vector<std::string> missing;
    for (const auto& key : keys) {
        if (!P::Instance().TemplatesToPool()->Find(key)) missing.push_back(Brannock::KeyText(key));
    }
    return missing;
}

TEST_F(GamePoolsTest, EveryKeyTheGameTakesObjectsByHasAnEntry) {
    using Geartide::AgentType;
    using Geartide::SkinRarity;
    using Geartide::Core::Configs::Visitors::VisitorType;
    // The list is written out by hand, so a new key that the game takes objects by has to be added
    // here to be covered.
    const std::vector<std::string> core{
        PoolKeys::CameraSoundFollower, PoolKeys::CarActor, PoolKeys::CarriableObjectActor, PoolKeys::CashView,
        PoolKeys::CollectableCashView, PoolKeys::MarkerActor, PoolKeys::RepairMarkerActor, PoolKeys::DeliveryMarkerActor,
        PoolKeys::RegistrationTable, PoolKeys::ClientActor, PoolKeys::WandererClientActor,
        PoolKeys::StaffActor(AgentType::Mechanic), PoolKeys::StaffActor(AgentType::Storekeeper),
        PoolKeys::StaffActor(AgentType::Admin), PoolKeys::VisitorActor(VisitorType::VIPVisitor)};
    EXPECT_EQ(Missing<CorePool>(core), std::vector<std::string>{});
    // The text is built from the enum name plus "Actor" and must match the entry's key exactly.
    // Pinning it here shows a change in the building rule as such, not just as a missing entry.
    EXPECT_EQ(PoolKeys::StaffActor(AgentType::Admin), "AdminActor");
    EXPECT_EQ(PoolKeys::VisitorActor(VisitorType::VIPVisitor), "VIPVisitorActor");

    std::vector<std::string> ui{PoolKeys::MainTopBar,         PoolKeys::LevelUpView,
                                PoolKeys::CurrencyRewardView, PoolKeys::ShopRewardView,
                                PoolKeys::NoAdsRewardView,    PoolKeys::ResourceDailyRewardView,
                                PoolKeys::VehicleDailyRewardView, PoolKeys::TaskView,
                                PoolKeys::UnlockContentView,  PoolKeys::OfferBadgeView,
                                PoolKeys::AbilityLevelView};
    for (SkinRarity rarity : {SkinRarity::Common, SkinRarity::Rare, SkinRarity::Epic})
        ui.push_back(PoolKeys::SkinPreviewElement(rarity));
    // Each card has two views, so the three cards add 6 keys. With the 11 fixed ones and the 3
    // rarities, 20 keys are looked up.
    for (const char* card : {PoolKeys::CommonCard, PoolKeys::PremiumCard, PoolKeys::PremiumWithGemsCard}) {
        ui.push_back(PoolKeys::ChooseItemView(card));
        ui.push_back(PoolKeys::UpgradeRewardItemView(card));
    }
    EXPECT_EQ(Missing<UIPool>(ui), std::vector<std::string>{});
    // The card's text goes into the key as it is, in brackets after a space, so changing the text
    // of a card constant changes both of its view keys too.
    EXPECT_EQ(PoolKeys::ChooseItemView(PoolKeys::PremiumWithGemsCard), "ChooseItemView [Premium with gems]");
    EXPECT_EQ(PoolKeys::SkinPreviewElement(SkinRarity::Epic), "SkinPreviewElement Epic");

    EXPECT_EQ(Missing<CoreTooltipPool>({PoolKeys::PurchasableTooltip, PoolKeys::PurchasableComplexTooltip,
                                        PoolKeys::LevelUpTooltip, PoolKeys::TooltipButtonView,
                                        PoolKeys::TooltipButtonViewAd, PoolKeys::TooltipResourceView}),
              std::vector<std::string>{});
    EXPECT_EQ(Missing<ShopPool>({PoolKeys::PremiumCategory, PoolKeys::NoAdsCategory, PoolKeys::BucksCategory,
                                 PoolKeys::GemsCategory, PoolKeys::SpecialOffersCategory, PoolKeys::OfflineIncomeCategory}),
              std::vector<std::string>{});
    using C = Geartide::CameraType;
    // Enum keys go through the same helper, since it takes its key type from the pool and turns
    // keys into text only for the report.
    EXPECT_EQ(Missing<CameraPool>({C::Basic, C::CloseLeft, C::CloseRight, C::DecorLeft, C::DecorRight}),
              std::vector<std::string>{});
}

}  // namespace
