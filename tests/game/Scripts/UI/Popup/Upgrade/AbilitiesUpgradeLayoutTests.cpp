// The abilities tab over the shipped station: its price text, its free and buy buttons, what a
// purchase spends, records and applies, which rows it animates, and the way to the tokens purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/UI/Popup/Upgrade/UpgradeTestSupport.h"

namespace UpgradeTests {
namespace {

class AbilitiesUpgradeLayoutTest : public UpgradeTest {
protected:
    // Opens the popup on the abilities tab and presses the buy (or free) button.
    void Press(AbilitiesUpgradeLayout& layout) {
        // Chooses the button whose container is showing, so a test presses what a player could
        // see. The choice is made at each call, since a purchase can change a free level into a
        // paid one.
        Brannock::UI::BaseButton* button =
            layout.FreeContainer()->GetSceneObject()->ActiveSelf() ? layout.FreeButton() : layout.UpgradeButton();
        button->OnClick();
    }
    // The filled part of a row's bar, from 0 to 1. The index counts from 0 and must name an
    // existing row.
    static float Fill(AbilitiesUpgradeLayout& layout, int index) {
        return layout.Views()[static_cast<std::size_t>(index)]->Progress()->FillAmount();
    }
};

TEST_F(AbilitiesUpgradeLayoutTest, ThePriceReadsTheBalanceInRedWhenShortAndInGreenOtherwise) {
    SetLevels({{100}, {200}});
    struct Case {
        int32_t balance;
        const char* text;
    };
    // One balance below the price, one equal to it and one above. The middle case fixes the
    // boundary: exactly 100 of 100 is enough and reads green.
    const Case cases[] = {{40, "<color=#FF7171>40</color>/100"}, {100, "<color=#71FF71>100</color>/100"},
                          {250, "<color=#71FF71>250</color>/100"}};
    for (const Case& c : cases) {
        Tokens(c.balance);
        UpgradePopup* popup = OpenUpgrade();
        ASSERT_NE(popup, nullptr);
        AbilitiesUpgradeLayout* layout = Abilities(*popup);
        EXPECT_EQ(popup->CurrentLayout(), layout) << "opened without data";
        EXPECT_EQ(layout->PriceText()->Value(), c.text) << c.balance;
        EXPECT_EQ(layout->LevelText()->Value(), "LEVEL 1");
        EXPECT_TRUE(layout->UpgradeContainer()->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(layout->FreeContainer()->GetSceneObject()->ActiveSelf());
        // The bar is the balance over the price, held at 1: 40 of 100 gives 0.4, while 250 of 100
        // would give 2.5 and stays full.
        EXPECT_NEAR(Fill(*layout, 0), std::min(c.balance / 100.0f, 1.0f), 1e-5f) << "the current row's bar";
        EXPECT_EQ(Fill(*layout, 1), 0) << "a locked row";
        // Closed after each case, so the next balance is read by a fresh opening.
        PopupManager::CloseLast();
        Settle();
    }
}

TEST_F(AbilitiesUpgradeLayoutTest, APurchaseSpendsRecordsAppliesAndMovesToTheNextLevel) {
    SetLevels({{10, "CTO_Income"}, {20, "Movement_Speed"}});
    Tokens(25);
    // The player may already carry speed bonuses, so the test compares with this count instead of
    // expecting exactly one.
    const std::size_t speedBonuses = player->SpeedValue().Modifiers().size();
    UpgradePopup* popup = OpenUpgrade();
    ASSERT_NE(popup, nullptr);
    AbilitiesUpgradeLayout* layout = Abilities(*popup);
    Press(*layout);
    Settle();
    // 25 tokens less the price of 10 leave 15, which is short of the next level's 20 and so reads
    // red below.
    EXPECT_EQ(wallet->GetQuantity(Currency::ExperienceTokens), 15);
    EXPECT_EQ(data->Abilities()->BoughtAmount(), 1);
    EXPECT_EQ(layout->LevelText()->Value(), "LEVEL 2");
    EXPECT_EQ(layout->PriceText()->Value(), "<color=#FF7171>15</color>/20");
    EXPECT_FALSE(layout->Views()[0]->IsLocked());
    EXPECT_EQ(Fill(*layout, 0), 1) << "a received row";
    EXPECT_EQ(NewAbilityMessages(), 0) << "a stat level announces nothing";

    // Sets the balance to exactly the second price; the 15 left over are replaced, not added to.
    Tokens(20);
    Press(*layout);
    Settle();
    EXPECT_EQ(data->Abilities()->BoughtAmount(), 2);
    EXPECT_EQ(player->SpeedValue().Modifiers().size(), speedBonuses + 1) << "the speed level's bonus on the player";
    EXPECT_EQ(layout->LevelText()->Value(), "MAX LEVEL");
    EXPECT_FALSE(layout->UpgradeItems()->ActiveSelf());
    // Nothing is left: a further press spends and records nothing.
    Tokens(100);
    // The button is hidden at the last level, so its handler is called directly, to show that the
    // handler itself refuses and doesn't rely on the button being out of reach.
    layout->OnUpgradeButtonClicked().Forget();
    Settle();
    EXPECT_EQ(wallet->GetQuantity(Currency::ExperienceTokens), 100);
    EXPECT_EQ(data->Abilities()->BoughtAmount(), 2);
}

TEST_F(AbilitiesUpgradeLayoutTest, AFreeLevelShowsTheFreeButtonAFullBarAndCountsWithoutSpending) {
    SetLevels({{0}, {30}});
    // With no tokens at all, the level can be taken only because it costs nothing, and the full
    // bar below can't come from the balance.
    Tokens(0);
    UpgradePopup* popup = OpenUpgrade();
    ASSERT_NE(popup, nullptr);
    AbilitiesUpgradeLayout* layout = Abilities(*popup);
    EXPECT_TRUE(layout->FreeContainer()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(layout->UpgradeContainer()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Fill(*layout, 0), 1);
    layout->FreeButton()->OnClick();
    Settle();
    EXPECT_EQ(data->Abilities()->BoughtAmount(), 1);
    EXPECT_EQ(wallet->GetQuantity(Currency::ExperienceTokens), 0);
    EXPECT_TRUE(layout->UpgradeContainer()->GetSceneObject()->ActiveSelf()) << "the next level costs tokens";
    EXPECT_FALSE(layout->FreeContainer()->GetSceneObject()->ActiveSelf());
    EXPECT_NE(ShownPopup<UpgradePopup>(), nullptr);
}

TEST_F(AbilitiesUpgradeLayoutTest, TheNewCurrentRowsBarMovesOnlyWhileTwoRowsFollowIt) {
    // Six levels: after a purchase the new current row's bar moves only while the new count is
    // below 6 − 2.
    SetLevels({{10}, {10}, {10}, {10}, {10}, {10}});
    // Two rows are received, so row 2 is the current one and row 3 the first locked one, counting
    // from 0.
    Buy(2);
    Tokens(15);
    UpgradePopup* popup = OpenUpgrade();
    ASSERT_NE(popup, nullptr);
    AbilitiesUpgradeLayout* layout = Abilities(*popup);
    EXPECT_EQ(Fill(*layout, 3), 0) << "locked before the purchase";
    Press(*layout);
    Settle();
    ASSERT_EQ(layout->BoughtAmount(), 3);
    // 15 tokens less 10 leave 5, half of the next price. The new count of 3 is below 4, so the bar
    // moves to 0.5.
    EXPECT_NEAR(Fill(*layout, 3), 0.5f, 1e-5f) << "2 bought, the third bought: 5 tokens of 10 left";

    // The balance is the same as before the first purchase, so the count of bought levels is what
    // makes the difference: again 5 of 10 are left, yet the bar stays at 0.
    Tokens(15);
    EXPECT_EQ(Fill(*layout, 4), 0);
    Press(*layout);
    Settle();
    ASSERT_EQ(layout->BoughtAmount(), 4);
    EXPECT_EQ(Fill(*layout, 4), 0) << "3 bought, the fourth bought: 4 is not below 6 - 2";
    EXPECT_EQ(Fill(*layout, 3), 1) << "the bought row is received";
}

TEST_F(AbilitiesUpgradeLayoutTest, ASpecialSkillLevelAnnouncesItselfWithItsInfoAndIcon) {
    SetLevels({{5, "", "IncreasesTipRevenuePercent"}});
    Tokens(5);
    UpgradePopup* popup = OpenUpgrade();
    ASSERT_NE(popup, nullptr);
    Press(*Abilities(*popup));
    Settle();
    ASSERT_EQ(NewAbilityMessages(), 1);
    auto* box = MessageManager::GetMessage<NewAbilityMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title()->Value(), "Tips");
    EXPECT_EQ(box->Description()->Value(), "Clients leave bigger tips.");
    EXPECT_NE(box->Icon()->Sprite(), nullptr);
    EXPECT_NE(ShownPopup<UpgradePopup>(), nullptr) << "the box stands over the popup";
    // The reference can tell when the box has been destroyed, which a plain pointer can't. The
    // check below thus accepts both a destroyed box and one that is merely hidden.
    Engine::Ref<NewAbilityMessageBox> held(box);
    box->CloseButton()->OnClick();
    Settle();
    EXPECT_TRUE(!held || !held->GetSceneObject()->ActiveInHierarchy()) << "closed by its button";
}

TEST_F(AbilitiesUpgradeLayoutTest, TooFewTokensOpenTheTokensPurchaseForWhatIsMissingWithTheTopBarKeptUp) {
    SetLevels({{100}});
    Tokens(40);
    UpgradePopup* popup = OpenUpgrade();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TokensBarLayer(), 11);
    Press(*Abilities(*popup));
    ExperienceTokensPurchasePopup* tokens = WaitTokensPopup();
    ASSERT_NE(tokens, nullptr);
    // The popup asks for the shortfall, not the full price: 100 less the 40 in the wallet is 60.
    EXPECT_EQ(tokens->Amount(), 60);
    EXPECT_EQ(tokens->AmountText()->Value(), "60");
    EXPECT_EQ(TokensBarLayer(), 11) << "left on the popup layer for the tokens popup";
    // Opening the tokens purchase neither takes the 40 tokens nor records the level; the upgrade
    // popup is no longer the one shown.
    EXPECT_EQ(wallet->GetQuantity(Currency::ExperienceTokens), 40);
    EXPECT_EQ(data->Abilities()->BoughtAmount(), 0);
    EXPECT_EQ(ShownPopup<UpgradePopup>(), nullptr);
}

}  // namespace
}  // namespace UpgradeTests
