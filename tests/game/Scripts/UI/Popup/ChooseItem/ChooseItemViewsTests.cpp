// The design-choice cards of each kind, their reward lines and the level header, taken from the
// shipped UI pool.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Text/TextLabel.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/ChooseItem/ChooseItemTypes.h"
#include "Scripts/UI/Popup/ChooseItem/CommonChooseItemView.h"
#include "Scripts/UI/Popup/ChooseItem/LevelUpView.h"
#include "Scripts/UI/Popup/ChooseItem/PremiumChooseItemViewWithGems.h"
#include "Scripts/UI/Popup/ChooseItem/UpgradeRewardItemView.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"
#include "support/ConfigsTestSupport.h"
#include "support/TypeRegistration.h"

namespace {

using Brannock::ObjectPool::UIPool;
using Geartide::Currency;
using Geartide::GameResource;
using Geartide::PoolKeys;
using namespace Geartide::UI::ChooseItem;

// An ads service under the test's control: it records each placement asked for and leaves the
// advert unanswered until the test sets a result, so a test decides when an advert ends and how.
class Ads : public Geartide::Ads::AdsService {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    Engine::Task<bool> ShowRewardWithMessage(Geartide::Ads::RewardAdsPlacement placement, Engine::Transform*) override {
        placements.push_back(placement);
        // A completion source gives one result only, so each request gets a fresh one. The test
        // therefore always answers the latest request.
        answer = Engine::TaskCompletionSource<bool>();
        return answer.Task();
    }
    std::vector<Geartide::Ads::RewardAdsPlacement> placements;
    Engine::TaskCompletionSource<bool> answer;
};

// The shipped UI pool, the currency icons, and a started data service.
class ChooseItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes(&RegisterChooseItemTypes);
        Geartide::GamePools::RegisterTypes();
        Geartide::GamePools::Install(host);
        host.BootEmpty();
        // The icons take the form of a serialized dictionary, a list of key and value pairs such
        // as Key "Bucks" with Value "Icons/Bucks".
        nlohmann::json icons = nlohmann::json::array();
        for (const char* currency : {"Bucks", "Experience", "Gems"})
            icons.push_back({{"Key", currency}, {"Value", std::string("Icons/") + currency}});
        configs.Serve("c0000000000000000000000000000080", "Geartide.Configs.CurrencyConfig",
                      {{"_currencyIcons", {{"_dictionary", icons}}}}, true);
        configs.Start();
        Geartide::Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Result();
    }
    // Takes a card from the pool by its kind. T has to be the view type that kind carries, and
    // callers check for null before using the result.
    template <class T>
    T* Card(const char* kind) {
        return UIPool::Get<T>(PoolKeys::ChooseItemView(kind));
    }
    // Describes each line as its icon's sprite name, a space and its text, for example "Bucks +5".
    // It also expects every line to sit at z -0.5, so each test that reads the lines checks their
    // depth as well.
    static std::vector<std::string> Lines(const BaseChooseItemView& card) {
        std::vector<std::string> lines;
        for (const auto& view : card.Views()) {
            lines.push_back(view->Icon()->Sprite()->Name() + " " + view->Text()->Value());
            EXPECT_EQ(view->GetTransform()->LocalPosition().z, -0.5f);
        }
        return lines;
    }
    // Runs one frame more than the time needs, so that rounding cannot stop an animation just
    // short of its end: 0.2 s gives 12 + 1 = 13 frames, about 0.217 s.
    void Seconds(float s) { host.RunFrames(static_cast<int>(s * 60) + 1, 1.0f / 60); }

    // Members are destroyed in reverse order, so the data service and the configs go before the
    // host.
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    Geartide::DataService data;
};

TEST_F(ChooseItemTest, ACardShowsALinePerRewardAndReleasingItReturnsTheLinesAndDropsItsListeners) {
    auto* card = Card<CommonChooseItemView>(PoolKeys::CommonCard);
    ASSERT_NE(card, nullptr);
    card->SetData(nullptr, {GameResource(30, Currency::Experience), GameResource(5, Currency::Bucks),
                            GameResource(2, Currency::Gems)});
    EXPECT_EQ(Lines(*card), (std::vector<std::string>{"Experience +30", "Bucks +5", "Gems +2"}));
    // The list of objects made under this key is kept and read again at the end: if its size is
    // still three, the second filling made no new line.
    const auto* made = UIPool::Instance().MadeObjects(PoolKeys::UpgradeRewardItemView(PoolKeys::CommonCard));
    ASSERT_NE(made, nullptr);
    int clicks = 0;
    card->Clicked.Subscribe([&](BaseChooseItemView*) { ++clicks; });
    card->ViewButton()->OnClick();
    EXPECT_EQ(clicks, 1);

    UIPool::Release(*card);
    EXPECT_TRUE(card->Views().empty());
    // Counted before the card is filled again, while all three lines are still back in the pool.
    EXPECT_EQ(UIPool::Instance().PooledObjects(PoolKeys::UpgradeRewardItemView(PoolKeys::CommonCard))->size(), 3u);
    // It has to be the same card, or the click below would not show whether the old listener was
    // dropped.
    EXPECT_EQ(Card<CommonChooseItemView>(PoolKeys::CommonCard), card);
    card->ViewButton()->OnClick();
    EXPECT_EQ(clicks, 1) << "a card taken again has no listeners";
    card->SetData(nullptr, {GameResource(7, Currency::Bucks)});
    EXPECT_EQ(Lines(*card), std::vector<std::string>{"Bucks +7"});
    EXPECT_EQ(made->size(), 3u) << "the lines are reused";
}

TEST_F(ChooseItemTest, PreviewingACommonCardSwapsItsBackgroundAndEnlargesItByItsMultiplier) {
    auto* card = Card<CommonChooseItemView>(PoolKeys::CommonCard);
    ASSERT_NE(card, nullptr);
    // Read before the preview, so the expected sizes follow from the template's own: a width of
    // 100 would become 103.2 and a height of 100 would become 101.
    const glm::vec2 initial = card->Background()->Size();
    EXPECT_EQ(card->InitialSize(), initial);
    card->Preview(true);
    EXPECT_EQ(card->Background()->Sprite()->Name(), "CardSelected");
    EXPECT_NEAR(card->Background()->Size().x, initial.x * 1.032f, 1e-3f);
    EXPECT_NEAR(card->Background()->Size().y, initial.y * 1.01f, 1e-3f);
    card->Preview(false);
    EXPECT_EQ(card->Background()->Sprite()->Name(), "Card");
    // Compared exactly: the stored size has to come back, not the enlarged one divided by its
    // multiplier, which could leave a rounding error.
    EXPECT_EQ(card->Background()->Size(), initial);
    int taken = 0;
    // Counts only events that carry this very card, so one check covers both the number of events
    // and their argument.
    card->Selected.Subscribe([&](BaseChooseItemView* c) { taken += c == card; });
    card->GetButton()->OnClick();
    EXPECT_EQ(taken, 1) << "a common look is taken for free";
}

TEST_F(ChooseItemTest, ACardsShowEndsWithTheLastOfItsAndItsLinesAnimations) {
    auto* card = Card<CommonChooseItemView>(PoolKeys::CommonCard);
    ASSERT_NE(card, nullptr);
    card->SetData(nullptr, {GameResource(1, Currency::Experience), GameResource(2, Currency::Bucks)});
    EXPECT_EQ(card->GetTransform()->LocalScale().x, 0.0f) << "taken hidden";
    EXPECT_EQ(card->Views().front()->GetTransform()->LocalScale().x, 0.0f);
    auto shown = card->ShowAnimated();
    // 13 frames are about 0.217 s, past the end of the lines' animation but before the end of the
    // card's. The 4 frames further down make it 17, about 0.283 s, past both.
    host.RunFrames(13, 1.0f / 60);
    EXPECT_NEAR(card->Views().front()->GetTransform()->LocalScale().x, 1.0f, 1e-3f) << "the lines take 0.2 s";
    EXPECT_FALSE(shown.IsCompleted()) << "the card takes 0.25 s";
    host.RunFrames(4, 1.0f / 60);
    EXPECT_TRUE(shown.IsCompleted());
    auto hidden = card->HideAnimated();
    Seconds(0.2f);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(card->GetTransform()->LocalScale().x, 0.0f);
}

TEST_F(ChooseItemTest, ThePremiumCardIsTakenOnlyAfterAWatchedAdvert) {
    auto* card = Card<PremiumChooseItemViewSimple>(PoolKeys::PremiumCard);
    ASSERT_NE(card, nullptr);
    int taken = 0;
    card->Selected.Subscribe([&](BaseChooseItemView*) { ++taken; });
    card->GetButton()->OnClick();
    EXPECT_EQ(taken, 0) << "without the ads service no advert can be watched";

    Ads ads;
    Geartide::Tools::Services::RegisterServiceAs<Geartide::Ads::AdsService>(ads);
    card->GetButton()->OnClick();
    // Fatal on failure, because the steps below answer a request that must have been made. The
    // press before the service was registered leaves no entry here.
    ASSERT_EQ(ads.placements, std::vector<Geartide::Ads::RewardAdsPlacement>{Geartide::Ads::RewardAdsPlacement::decor_premium});
    ads.answer.TrySetResult(false);
    EXPECT_EQ(taken, 0);
    card->GetButton()->OnClick();
    // No frame runs between the answer and the check, so Selected has to be raised within this
    // call.
    ads.answer.TrySetResult(true);
    EXPECT_EQ(taken, 1);

    // Back in the pool and taken again before the advert ended: the answer is not the new taker's.
    card->GetButton()->OnClick();
    UIPool::Release(*card);
    // The pool has to hand back the same card, otherwise the late answer would not be tried on the
    // object that asked for it.
    ASSERT_EQ(Card<PremiumChooseItemViewSimple>(PoolKeys::PremiumCard), card);
    int takenAgain = 0;
    card->Selected.Subscribe([&](BaseChooseItemView*) { ++takenAgain; });
    // Nothing was pressed since the release, so this still answers the request made by the earlier
    // taker.
    ads.answer.TrySetResult(true);
    EXPECT_EQ(takenAgain, 0);

    card->Preview(true);
    EXPECT_TRUE(card->SelectedImage()->Enabled());
    card->Preview(false);
    EXPECT_FALSE(card->SelectedImage()->Enabled());
    Geartide::Tools::Services::UnregisterService<Ads>();
}

TEST_F(ChooseItemTest, ThePremiumCardWithGemsShowsItsPriceAndIsTakenOnlyWhenThePriceWasSpent) {
    auto* card = Card<PremiumChooseItemViewWithGems>(PoolKeys::PremiumWithGemsCard);
    ASSERT_NE(card, nullptr);
    card->SetPrice(GameResource(15, Currency::Gems));
    EXPECT_EQ(card->PriceText()->Value(), "<sprite name=\"Gems\">15");
    int taken = 0;
    card->Selected.Subscribe([&](BaseChooseItemView*) { ++taken; });
    // One gem short of the price of 15, the nearest amount that must be refused.
    data.Player()->SetGems(14);
    card->BuyButton()->OnClick();
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(data.Player()->Gems(), 14) << "not enough gems: nothing happens";
    // 20 - 15 leaves the 5 gems expected below.
    data.Player()->SetGems(20);
    card->BuyButton()->OnClick();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(data.Player()->Gems(), 5);
}

class HeaderTest : public ChooseItemTest {
protected:
    void SetUp() override {
        // The pool is installed by the base set-up, so this has to run before the header is taken.
        ChooseItemTest::SetUp();
        header = UIPool::Get<LevelUpView>(PoolKeys::LevelUpView);
        // A fatal failure in SetUp skips the test body, so the tests use the header without
        // checking it again.
        ASSERT_NE(header, nullptr);
    }
    Engine::Transform& Container() const { return *header->Container(); }
    // The alpha is a whole number from 0 to 255. The child is found by its path in the template,
    // which has to exist because the result is not checked.
    int BackgroundAlpha() const {
        return header->GetTransform()->Find("Container/Background")->GetSceneObject()->GetComponent<Brannock::UI::Image>()->Color().a;
    }
    LevelUpView* header = nullptr;
};

TEST_F(HeaderTest, IsTakenCollapsedAndGrowsInAndOut) {
    header->SetData(3);
    EXPECT_EQ(header->LevelText()->Value(), "LEVEL 3");
    EXPECT_EQ(Container().LocalScale().y, 0.5f);
    EXPECT_EQ(Container().LocalPosition().y, header->InitialPositionY());
    EXPECT_EQ(header->TextsAlpha(), 0.0f);
    EXPECT_EQ(BackgroundAlpha(), 0);

    auto shown = header->ShowAnimated();
    Seconds(0.45f);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_NEAR(Container().LocalScale().y, 1.0f, 1e-3f);
    EXPECT_NEAR(Container().LocalPosition().y, 40.0f, 1e-3f) << "the template's target height";
    // 0.33 * 255 is 84.15, and the tolerance of 1 leaves room for either way of rounding.
    EXPECT_NEAR(BackgroundAlpha(), 84, 1) << "0.33 of full";
    EXPECT_EQ(header->TextsAlpha(), 1.0f);

    auto hidden = header->HideAnimated();
    Seconds(0.3f);
    ASSERT_TRUE(hidden.IsCompleted());
    // Hiding does not play the show backwards: the scale goes on from 1 to 1.5 and the height from
    // 40 to 60 while everything fades out.
    EXPECT_NEAR(Container().LocalScale().y, 1.5f, 1e-3f);
    EXPECT_NEAR(Container().LocalPosition().y, 60.0f, 1e-3f);
    EXPECT_EQ(BackgroundAlpha(), 0);
    EXPECT_EQ(header->TextsAlpha(), 0.0f);

    UIPool::Release(*header);
    // Container() reads through the header pointer, so the checks below only mean something if the
    // same object comes back.
    ASSERT_EQ(UIPool::Get<LevelUpView>(PoolKeys::LevelUpView), header);
    EXPECT_EQ(Container().LocalScale().y, 0.5f) << "collapsed again";
    EXPECT_EQ(Container().LocalPosition().y, header->InitialPositionY());
}

TEST_F(HeaderTest, ASecondShowKillsTheFirstAndGoesOnFromWhereItWas) {
    auto first = header->ShowAnimated();
    Seconds(0.1f);
    const float midway = Container().LocalPosition().y;
    // Without this the later comparison would prove nothing: a header that had not moved yet would
    // pass even if the second show began from the start.
    ASSERT_GT(midway, header->InitialPositionY());
    auto second = header->ShowAnimated();
    EXPECT_TRUE(first.IsCompleted()) << "the first one's wait ends as it is killed";
    // A single frame is enough to tell: a show begun anew would still be near the initial height,
    // below the midway one.
    host.RunFrames(1, 1.0f / 60);
    EXPECT_GE(Container().LocalPosition().y, midway) << "restarted from the current state, not from the start";
    Seconds(0.45f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_NEAR(Container().LocalPosition().y, 40.0f, 1e-3f);

    Engine::CancellationTokenSource cancel;
    auto hidden = header->HideAnimated(cancel.Token());
    // Two frames leave the hide under way, so there is still something to cancel.
    host.RunFrames(2, 1.0f / 60);
    cancel.Cancel();
    EXPECT_TRUE(hidden.IsCompleted());
    const float stopped = Container().LocalScale().y;
    // Long enough for a hide that was still running to reach its end and change the scale.
    Seconds(0.3f);
    EXPECT_EQ(Container().LocalScale().y, stopped) << "a cancelled hide is killed where it is";
}

}  // namespace
