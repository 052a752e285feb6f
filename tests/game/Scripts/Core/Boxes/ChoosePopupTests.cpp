// The design-choice popup of a bay's upgrade: its cards, the looks it shows on the bay and the
// look it answers.
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/ChooseItem/LevelUpView.h"
#include "Scripts/UI/Popup/ChooseItem/PremiumChooseItemViewWithGems.h"
#include "Scripts/UI/Popup/ChooseItem/UpgradeRewardItemView.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/Core/Boxes/BayTestSupport.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"

namespace BoxTests {
namespace {

using Geartide::ChoosePopup;
using Geartide::UI::ChooseItem::BaseChooseItemView;

// A bay at level 2 (look 1) whose upgrade to level 3 has opened the popup.
class ChoosePopupTest : public BayTest {
protected:
    // Call this through ASSERT_NO_FATAL_FAILURE: a failed assertion in here only returns from
    // Open(), and the test would go on with a null popup.
    void Open() {
        // Looks() then reads {0, 1}, so an upgrade that takes look n ends as {0, 1, n}.
        Save(2, {1});
        bay = AddBay();
        Pay(bay);
        ASSERT_TRUE(RunUntil([&] { return PopupShown(); }));
        popup = Popup();
    }
    // A card's index is also the number of the look it offers, so card 2 is the premium one; at()
    // throws when there is no such card.
    BaseChooseItemView* Card(int index) const { return popup->Views().at(static_cast<std::size_t>(index)).Get(); }
    static std::vector<std::string> Lines(const BaseChooseItemView& card) {
        std::vector<std::string> lines;
        for (const auto& line : card.Views()) lines.push_back(line->Text()->Value());
        return lines;
    }
    // The two kinds of card mark the preview differently: the premium card switches on an extra
    // image, while a common one changes its background sprite.
    bool Previewed(int index) const {
        BaseChooseItemView* card = Card(index);
        if (auto* premium = dynamic_cast<Geartide::UI::ChooseItem::PremiumChooseItemViewSimple*>(card))
            return premium->SelectedImage()->Enabled();
        return card->Background()->Sprite()->Name() == "CardSelected";
    }
    // The look on the bay once the popup's last swap has landed.
    std::string LookAfterSwap() {
        // A fixed number of frames rather than a wait for a certain name, so a swap that is late
        // or wrong shows up in the name returned.
        host->RunFrames(3);
        return LookName(bay);
    }

    // Both are set by Open() and null before it; the tests without a popup set only the bay.
    BoxContainerActor* bay = nullptr;
    ChoosePopup* popup = nullptr;
};

TEST_F(ChoosePopupTest, OpensWithThePremiumCardPreviewedAndTheBayShowingLookTwo) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(opened, 1);
    // No card has been tapped yet: the premium card's opening preview does not count as a current
    // choice, so the index stays -1.
    EXPECT_EQ(popup->CurrentIndex(), -1);
    EXPECT_EQ(popup->Level(), 3);
    EXPECT_EQ(LookAfterSwap(), "L3 2");
    ASSERT_EQ(popup->Views().size(), 3u);
    EXPECT_EQ(Card(0)->Postfix(), "Common");
    EXPECT_EQ(Card(1)->Postfix(), "Common");
    EXPECT_EQ(Card(2)->Postfix(), "Premium") << "gems in offers is not ready";
    EXPECT_FALSE(Previewed(0));
    EXPECT_FALSE(Previewed(1));
    EXPECT_TRUE(Previewed(2));
    // A bay going to level 3 shows grade 2 of each look's tier.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Card 0 reads "+120" and "+3", card 1 "+220" and "+4", card 2 "+320" and "+5". The first
        // number is the experience that taking the look grants.
        EXPECT_EQ(Lines(*Card(i)), (std::vector<std::string>{"+" + std::to_string(100 * (i + 1) + 20), "+" + std::to_string(i + 3)}));
        EXPECT_EQ(Card(i)->GetTransform()->Parent()->GetSceneObject()->Name(), "Views");
    }
    ASSERT_NE(popup->Header(), nullptr);
    EXPECT_EQ(popup->Header()->LevelText()->Value(), "LEVEL 3");
    EXPECT_EQ(popup->Header()->RectNode()->SizeDelta().x, 0.0f);
}

TEST_F(ChoosePopupTest, TappingACardPreviewsItAndShowsItsLookAndTappingItAgainDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Lets the opening swap to look 2 land first, so the name read after the tap can only come
    // from the tap.
    LookAfterSwap();
    Card(0)->ViewButton()->OnClick();
    EXPECT_EQ(popup->CurrentIndex(), 0);
    EXPECT_TRUE(Previewed(0));
    EXPECT_FALSE(Previewed(2));
    EXPECT_EQ(LookAfterSwap(), "L3 0");
    // A repeated swap would also end with the name "L3 0", so the view object itself is compared.
    const CarBox* look = View(bay);
    Card(0)->ViewButton()->OnClick();
    host->RunFrames(3);
    EXPECT_EQ(View(bay), look) << "no second swap";
    EXPECT_TRUE(Previewed(0));
}

TEST_F(ChoosePopupTest, TakingCardOneWithoutTappingItAnswersOneAndTheBaySavesLookOne) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Take(1);
    EXPECT_EQ(popup->Result(), 1);
    // The bay was showing look 2 and card 1 was never tapped, so taking a card must swap the look
    // by itself.
    EXPECT_EQ(LookAfterSwap(), "L3 1");
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
    EXPECT_EQ(Looks(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(LookName(bay), "L3 1");
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(ads.placements.empty()) << "a common look is free";
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, ""));

}

TEST_F(ChoosePopupTest, ThePremiumCardIsTakenForAnAdvert) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Take(2);
    // Comparing the whole list also proves that exactly one advert was requested.
    EXPECT_EQ(ads.placements, std::vector<Geartide::Ads::RewardAdsPlacement>{Geartide::Ads::RewardAdsPlacement::decor_premium});
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
    EXPECT_EQ(Looks(), (std::vector<int>{0, 1, 2}));
}

// The same popup with the gems feature unlocked, which gives the premium card a price instead of
// an advert.
class GemsPopupTest : public ChoosePopupTest {
protected:
    void SetUp() override {
        ChoosePopupTest::SetUp();
        // Done before the test calls Open(), because the kind of premium card is settled by the
        // time the popup is showing.
        Geartide::Tools::Services::RegisterService(features);
        features.Unlock("GemsInOffers");
    }
    TestSupport::FeatureGateDouble features;
};

TEST_F(GemsPopupTest, WithGemsInOffersThePremiumCardShowsItsTiersPriceAndIsBoughtWithGems) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* premium = dynamic_cast<Geartide::UI::ChooseItem::PremiumChooseItemViewWithGems*>(Card(2));
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(premium->PriceText()->Value(), "<sprite name=\"Gems\">15");
    // 20 gems less the price of 15 leave the 5 checked at the end.
    data.Player()->SetGems(20);
    premium->BuyButton()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
    EXPECT_EQ(Looks(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(data.Player()->Gems(), 5);
}

TEST_F(ChoosePopupTest, ClosedWithoutACardTheBaySavesAndShowsLookZero) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The bay still shows the previewed look 2 here, so the last check proves that closing swaps
    // it back to the saved look 0.
    EXPECT_EQ(LookAfterSwap(), "L3 2");
    Geartide::PopupManager::CloseLast();
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
    EXPECT_EQ(Looks(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(LookName(bay), "L3 0") << "no premium look shown for free";
}

// A bay whose popup cannot be shown takes look 0 rather than waiting for an answer forever.
class NoPopupTest : public ChoosePopupTest {
protected:
    // Takes the place of Open(), whose wait for the popup would fail here. Each test disables the
    // popup in its own way first; the upgrade must still reach level 3 with look 0 and never count
    // a popup as opened.
    void UpgradeWithoutPopup() {
        Save(2, {1});
        bay = AddBay();
        // Without a popup to wait for, the upgrade runs through within a step.
        ASSERT_TRUE(RunUntil([&] { return bay->Marker()->IsShown(); }));
        // Finishes the pad's interaction directly, once the pad is shown, to start the upgrade.
        bay->Marker()->OnInteractFinished();
        ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
        EXPECT_EQ(Looks(), (std::vector<int>{0, 1, 0}));
        EXPECT_EQ(opened, 0);
    }
};

TEST_F(NoPopupTest, WithoutThePopupLayerTheBayTakesLookZero) {
    // With no holder there is nowhere to show windows, which the bay treats as a normal way to
    // run: it takes look 0 and logs no error.
    Geartide::PopupManager::Instance().SetHolder(nullptr);
    ASSERT_NO_FATAL_FAILURE(UpgradeWithoutPopup());
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, "")) << "a run without windows, not a failure";
}

TEST_F(NoPopupTest, APopupThatCannotOpenIsReportedAndTheBayTakesLookZero) {
    // Here the holder stays and only this popup's registration is gone, so the failure to open is
    // unexpected and must leave a warning.
    Geartide::PopupManager::Instance().UnregisterWindow(typeid(ChoosePopup));
    ASSERT_NO_FATAL_FAILURE(UpgradeWithoutPopup());
    // The text has to match the logged message, including the bay's id and the look taken.
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "The design-choice popup did not open; bay Bay 1 takes look 0."));
}

TEST_F(ChoosePopupTest, ItsCardsAndHeaderGoBackToThePoolWhenItHasClosed) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Take(0);
    // The bay reaches level 3 only after the popup has closed, so the pool can be counted from
    // here on.
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
    using Brannock::ObjectPool::UIPool;
    EXPECT_EQ(UIPool::Instance().PooledObjects("ChooseItemView [Common]")->size(), 2u);
    EXPECT_EQ(UIPool::Instance().PooledObjects("ChooseItemView [Premium]")->size(), 1u);
    // Two common cards with two reward lines each make 4; the premium card's lines are not under
    // this name.
    EXPECT_EQ(UIPool::Instance().PooledObjects("UpgradeRewardItemView [Common]")->size(), 4u);
    EXPECT_EQ(UIPool::Instance().PooledObjects("LevelUpView")->size(), 1u);
    EXPECT_EQ(Geartide::PopupManager::GetPopup<ChoosePopup>(), nullptr) << "a new popup for every opening";
}

}  // namespace
}  // namespace BoxTests
