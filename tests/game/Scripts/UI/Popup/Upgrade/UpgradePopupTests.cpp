// The upgrade popup over the shipped station: which tab it opens on, its tab switches, the pause
// and the top bar's layer; the tokens purchase popup; the skins tab's cards, preview and skin
// changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Core/Stats/System/StatsSystem.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Skins/SkinConfig.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Page/Shop/ShopPage.h"
#include "Scripts/UI/Popup/Upgrade/SkinInfoPart.h"
#include "Scripts/UI/Popup/Upgrade/SkinMaskHelper.h"
#include "Scripts/UI/Popup/Upgrade/SkinPreviewElement.h"
#include "Scripts/UI/Popup/Upgrade/SkinPrice.h"
#include "Scripts/UI/Popup/Upgrade/SkinsUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/TabButtonElement.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "World/World.h"
#include "game/Scripts/UI/Popup/Upgrade/UpgradeTestSupport.h"

namespace UpgradeTests {
namespace {

using UI::Upgrade::SkinInfoPart;
using UI::Upgrade::SkinPreviewElement;
using UI::Upgrade::SkinsUpgradeLayout;
using Names = Triggers::FeatureNames;

// A condition holds its price as text, and the two parsers judge their fields independently. An
// unlisted currency gives Currency::Unknown while its amount still parses ("Gold", "10" gives
// Unknown and 10). An amount must be a number to its last character: "12x" gives 0, not 12, just
// as "ten" and an empty text do.
TEST(SkinPriceTest, TheFirstConditionNamesTheCurrencyAndTheAmountOrNothingUsable) {
    struct Case {
        const char* currency;
        const char* amount;
        Currency parsedCurrency;
        int32_t parsedAmount;
    };
    // This is a plain TEST with no station fixture behind it, so the currency types are registered
    // here before the first name is parsed.
    RegisterCurrencyTypes();
    const Case cases[] = {{"Gems", "250", Currency::Gems, 250},      {"Bucks", "100000", Currency::Bucks, 100000},
                          {"Gold", "10", Currency::Unknown, 10},     {"Gems", "ten", Currency::Gems, 0},
                          {"Gems", "12x", Currency::Gems, 0},        {"", "", Currency::Unknown, 0}};
    for (const Case& c : cases) {
        const Triggers::TriggerEventParams condition{"CurrencySpent", c.currency, c.amount, ""};
        EXPECT_EQ(UI::Upgrade::SkinPriceCurrency(condition), c.parsedCurrency) << c.currency;
        EXPECT_EQ(UI::Upgrade::SkinPriceAmount(condition), c.parsedAmount) << c.amount;
    }
}

class UpgradePopupTest : public UpgradeTest {
protected:
    // The popup's pause shows in this factor: the tests expect 0 while the popup is open and 1
    // once it has closed.
    float WorldFactor() const { return core->World()->UpdateFactor(); }
};

// The three cases share one station, one after the other. Each has to close its popup and find the
// world running and the bar back on its layer, or the next case would start from a paused world
// and prove nothing about opening.
TEST_F(UpgradePopupTest, ItOpensOnTheTabItsDataAsksForPausesTheWorldAndLiftsTheTopBar) {
    struct Case {
        const char* name;
        int data;  // -1 without data
        bool skins;
    };
    for (const Case c : {Case{"no data", -1, false}, Case{"a default record", 1, true}, Case{"skins off", 0, false}}) {
        // A negative value picks the overload that passes no data at all, which is a different
        // call from passing a record with skins off, though both must end on the abilities tab.
        UpgradePopup* popup = c.data < 0 ? OpenUpgrade() : OpenUpgrade(c.data == 1);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(popup->CurrentLayout(), c.skins ? popup->SkinsLayout() : popup->AbilitiesLayout()) << c.name;
        EXPECT_EQ(popup->SkinsLayout()->GetSceneObject()->ActiveSelf(), c.skins) << c.name;
        EXPECT_EQ(popup->AbilitiesLayout()->GetSceneObject()->ActiveSelf(), !c.skins) << c.name;
        // The tab image marks the shown tab, so exactly one of the two buttons has it active, in
        // step with the layouts checked above.
        EXPECT_EQ(popup->SkinsButton()->TabImage()->GetSceneObject()->ActiveSelf(), c.skins) << c.name;
        EXPECT_EQ(popup->AbilitiesButton()->TabImage()->GetSceneObject()->ActiveSelf(), !c.skins) << c.name;
        EXPECT_EQ(WorldFactor(), 0) << c.name;
        EXPECT_EQ(TokensBarLayer(), 11) << c.name;
        PopupManager::CloseLast();
        // The factor and the layer are read only after the closing transition has had its frames.
        Settle();
        EXPECT_EQ(WorldFactor(), 1) << c.name;
        EXPECT_EQ(TokensBarLayer(), 9) << "closed normally: " << c.name;
    }
}

// Rebuilding is detected by identity: the same card pointers and the same model object mean the
// layout was left alone. Then the test leaves the tab, which must empty the card list, and comes
// back, which must fill it again.
TEST_F(UpgradePopupTest, ClickingTheShownTabChangesNothingAndSwitchingRebuildsTheSkinsTab) {
    UpgradePopup* popup = OpenUpgrade(true);
    ASSERT_NE(popup, nullptr);
    auto* skins = dynamic_cast<SkinsUpgradeLayout*>(popup->SkinsLayout());
    ASSERT_NE(skins, nullptr);
    // A copy, not a reference: the layout's own list is emptied by the tab switch below, and this
    // one is still needed afterwards to compare against.
    const std::vector<SkinPreviewElement*> first = skins->PreviewElements();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), skins->SkinsList().size());
    Engine::SceneObject* model = skins->InfoPart()->SkinGo();
    ASSERT_NE(model, nullptr);

    // The skins tab is already shown, so this click must be ignored rather than treated as a
    // switch to itself.
    popup->SkinsButton()->Button()->OnClick();
    Settle(30);
    EXPECT_EQ(skins->PreviewElements(), first) << "no clear, no new cards";
    EXPECT_EQ(skins->InfoPart()->SkinGo(), model);

    popup->AbilitiesButton()->Button()->OnClick();
    Settle(30);
    EXPECT_EQ(popup->CurrentLayout(), popup->AbilitiesLayout());
    EXPECT_TRUE(skins->PreviewElements().empty()) << "the cards went back to the pool";
    EXPECT_FALSE(skins->GetSceneObject()->ActiveSelf());
    popup->SkinsButton()->Button()->OnClick();
    Settle(30);
    EXPECT_EQ(popup->CurrentLayout(), skins);
    // Only the number of cards is compared after the rebuild, so the test does not depend on which
    // pooled card comes back in which place.
    EXPECT_EQ(skins->PreviewElements().size(), first.size()) << "rebuilt from the pool";
    EXPECT_NE(skins->InfoPart()->SkinGo(), nullptr);
}

TEST_F(UpgradePopupTest, TheSkinInUseIsCurrentAndSelectedAndUnlockedSkinsComeFirst) {
    auto* skinService = Tools::Services::Get<SkinService>();
    UpgradePopup* popup = OpenUpgrade(true);
    ASSERT_NE(popup, nullptr);
    auto* skins = dynamic_cast<SkinsUpgradeLayout*>(popup->SkinsLayout());
    // Latches at the first locked skin. The order unlocked, unlocked, locked passes; locked,
    // unlocked fails at the second skin because the flag is already set.
    bool lockedSeen = false;
    for (const SkinConfig* skin : skins->SkinsList()) {
        const bool unlocked = skinService->IsSkinUnlocked(skin->SkinId());
        EXPECT_FALSE(lockedSeen && unlocked) << skin->SkinId() << " comes after a locked skin";
        lockedSeen = lockedSeen || !unlocked;
    }
    // The cards' stencil references are expected to run 1, 2, 3 in list order. Two cards with the
    // same reference could draw inside each other's mask.
    int index = 1;
    for (SkinPreviewElement* card : skins->PreviewElements()) {
        // Right after opening nothing has been clicked, so one condition answers both questions:
        // the skin worn is also the one previewed. They part as soon as another card is clicked.
        const bool inUse = card->Config()->SkinId() == skinService->SkinId();
        EXPECT_EQ(card->IsCurrentShown(), inUse) << card->Config()->SkinId();
        EXPECT_EQ(card->IsSelectedShown(), inUse) << card->Config()->SkinId();
        EXPECT_EQ(card->IsLockShown(), !skinService->IsSkinUnlocked(card->Config()->SkinId()));
        EXPECT_EQ(card->MaskHelper()->MaskMaterial()->GetInt(UI::Upgrade::SkinMaskHelper::StencilRef), index++)
            << "each card draws inside its own mask";
    }
    ASSERT_NE(skins->CurrentCard(), nullptr);
    EXPECT_EQ(skins->CurrentCard(), skins->SelectedCard());
    EXPECT_EQ(skins->InfoPart()->ShownContainer(), "selected");
}

TEST_F(UpgradePopupTest, EachShippedLockedSkinOffersTheActionItsConditionGives) {
    auto* skinService = Tools::Services::Get<SkinService>();
    // Ties the test to the shipped skin configs: each of these must start locked, and the second
    // value is the name of the container its unlock condition brings up. A change to those
    // conditions has to be matched here.
    const std::pair<const char*, const char*> cases[] = {{"Cowboy", "buy"}, {"Cowgirl", "buy"}, {"Pirate", "buy"}, {"Supergirl", "get"}};
    UpgradePopup* popup = OpenUpgrade(true);
    ASSERT_NE(popup, nullptr);
    auto* skins = dynamic_cast<SkinsUpgradeLayout*>(popup->SkinsLayout());
    for (const auto& [id, action] : cases) {
        // Stops early if a skin is already unlocked, since the info part would then offer to
        // select it and the failure below would be misleading.
        ASSERT_FALSE(skinService->IsSkinUnlocked(id)) << id;
        SkinPreviewElement* card = nullptr;
        for (SkinPreviewElement* each : skins->PreviewElements())
            if (each->Config()->SkinId() == id) card = each;
        ASSERT_NE(card, nullptr) << id;
        // The popup stays open through the cases, so each click also moves the preview over from
        // the skin of the case before.
        card->Button()->OnClick();
        Settle(5);
        EXPECT_EQ(skins->InfoPart()->ShownContainer(), action) << id;
        if (std::string(action) == "buy") {
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 when the text begins with the gem sprite and npos otherwise. The amount after
            // the prefix is left unchecked here.
            EXPECT_EQ(skins->InfoPart()->BuyButtonText()->Value().rfind("<size=85%><sprite name=Gems></size> ", 0), 0u)
                << id << " is priced in gems";
        }
    }
}

// The bonus is watched through the number of modifiers on the player's speed. From a base of n,
// the first speed skin gives n + 1, the second must still give n + 1 (n + 2 would mean the old
// bonus stayed), and the skin without a stat must bring it back to n.
TEST_F(UpgradePopupTest, ASkinChangeTakesThePreviousSkinsBonusOffBeforeTheNewOnesComes) {
    auto* skinService = Tools::Services::Get<SkinService>();
    auto* stats = core->GetSystem<StatsSystem>();
    ASSERT_NE(stats, nullptr);
    // Every enabled skin is there to be put on.
    std::vector<const SkinConfig*> withBonus;
    const SkinConfig* plain = nullptr;
    for (const SkinConfig* skin : skinService->EnabledSkins()) {
        // Unlocking comes before the popup is opened, so that the cards are built for skins that
        // can already be selected.
        skinService->UnlockSkin(skin->SkinId());
        if (skin->Bonus().GetStatType() == StatType::Movement_Speed) withBonus.push_back(skin);
        // The skin in use is left out because its card would show "selected", and putOn expects
        // "select" before the button is pressed. When several skins fit, the last one is kept.
        if (skin->Bonus().GetStatType() == StatType::None && skin->SkinId() != skinService->SkinId()) plain = skin;
    }
    // Two speed skins are needed: going from one bonus straight to another is the case where the
    // old one could be left behind.
    ASSERT_GE(withBonus.size(), 2u) << "the shipped skins have speed bonuses";
    ASSERT_NE(plain, nullptr);
    UpgradePopup* popup = OpenUpgrade(true);
    ASSERT_NE(popup, nullptr);
    auto* skins = dynamic_cast<SkinsUpgradeLayout*>(popup->SkinsLayout());
    // Modifiers from other sources are part of this base, so the checks below compare differences
    // and not absolute counts.
    const std::size_t speedBonuses = player->SpeedValue().Modifiers().size();
    // Putting a skin on takes two steps: clicking its card only previews it, and the select button
    // makes it current. A failed ASSERT leaves just this lambda, which is also why it returns
    // nothing; the test itself carries on with its next line.
    const auto putOn = [&](const SkinConfig* skin) {
        for (SkinPreviewElement* card : skins->PreviewElements())
            if (card->Config() == skin) card->Button()->OnClick();
        ASSERT_EQ(skins->SelectedCard()->Config(), skin);
        EXPECT_EQ(skins->InfoPart()->ShownContainer(), "select") << "previewed, not put on";
        skins->InfoPart()->ButtonSelect()->OnClick();
        Settle(5);
        EXPECT_EQ(skinService->SkinId(), skin->SkinId());
        // The two cards were different while the skin was only previewed; they meet again once it
        // is worn.
        EXPECT_EQ(skins->CurrentCard(), skins->SelectedCard());
        EXPECT_EQ(skins->InfoPart()->ShownContainer(), "selected");
    };
    putOn(withBonus[0]);
    EXPECT_EQ(player->SpeedValue().Modifiers().size(), speedBonuses + 1);
    putOn(withBonus[1]);
    EXPECT_EQ(player->SpeedValue().Modifiers().size(), speedBonuses + 1) << "only the new skin's bonus";
    ASSERT_NE(stats->CurrentSkinStat(), nullptr);
    putOn(plain);
    EXPECT_EQ(player->SpeedValue().Modifiers().size(), speedBonuses) << "a skin without a stat leaves no skin bonus";
    EXPECT_EQ(stats->CurrentSkinStat(), nullptr);
}

// The same purchase is tried twice, first with an empty wallet and then with exactly the price.
// The first try must leave the skin locked, since the second one starts from that state.
TEST_F(UpgradePopupTest, BuyingASkinUnlocksPutsOnAndPreviewsItOrSendsThePlayerToTheShop) {
    auto* skinService = Tools::Services::Get<SkinService>();
    // The shipped Cowboy is sold for gems.
    const SkinConfig* sold = nullptr;
    for (const SkinConfig* skin : skinService->EnabledSkins())
        if (skin->SkinId() == "Cowboy") sold = skin;
    ASSERT_NE(sold, nullptr);
    ASSERT_FALSE(skinService->IsSkinUnlocked(sold->SkinId()));
    // The skin's first condition serves as its price and goes through the same two parsers that
    // SkinPriceTest covers.
    const Triggers::TriggerEventParams price = skinService->GetTriggerConfig(sold->SkinId()).at(0);
    ASSERT_EQ(price.Param1, "Gems");
    const Currency currency = UI::Upgrade::SkinPriceCurrency(price);
    const int32_t amount = UI::Upgrade::SkinPriceAmount(price);
    // An amount that cannot be parsed comes out as 0, and a price of 0 could be paid with an empty
    // wallet, so the first half would no longer test a shortage.
    ASSERT_GT(amount, 0);
    // Clicks the sold skin's card and returns it, or null when the layout has no such card. The
    // layout is a parameter because the popup is opened twice and its cards have to be looked up
    // anew each time.
    const auto preview = [&](SkinsUpgradeLayout& skins) -> SkinPreviewElement* {
        for (SkinPreviewElement* card : skins.PreviewElements())
            if (card->Config() == sold) {
                card->Button()->OnClick();
                return card;
            }
        return nullptr;
    };

    // Short of the price: nothing spent or unlocked, the popup closes and the shop opens at it.
    gate->UnlockFeature(Names::Store);
    // Spends the whole balance, leaving 0, so that whatever positive price the config gives is out
    // of reach.
    wallet->TrySpend(wallet->GetQuantity(currency), currency, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
    UpgradePopup* popup = OpenUpgrade(true);
    ASSERT_NE(popup, nullptr);
    auto* skins = dynamic_cast<SkinsUpgradeLayout*>(popup->SkinsLayout());
    ASSERT_NE(preview(*skins), nullptr);
    EXPECT_EQ(skins->InfoPart()->ShownContainer(), "buy");
    EXPECT_EQ(skins->InfoPart()->BuyButtonText()->Value(),
              "<size=85%><sprite name=" + price.Param1 + "></size> " + CurrencyExtensions::GetCurrencyAmountDisplayText(amount));
    skins->InfoPart()->BuyButton()->OnClick();
    // Up to 300 frames are allowed for the popup to close and the page to open; the wait ends as
    // soon as the shop is on top.
    EXPECT_TRUE(host.RunUntil([] { return PageManager::IsTop<UI::ShopPage::ShopPage>(); }, 300)) << "the shop opens";
    EXPECT_FALSE(skinService->IsSkinUnlocked(sold->SkinId()));
    EXPECT_EQ(ShownPopup<UpgradePopup>(), nullptr);
    // The shop has to be gone and its transition over before the popup is opened again for the
    // second half.
    PageManager::CloseLast();
    Settle(200);

    // With the price: spent, unlocked, put on and previewed again.
    wallet->Receive(amount, currency, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
    popup = OpenUpgrade(true);
    ASSERT_NE(popup, nullptr);
    skins = dynamic_cast<SkinsUpgradeLayout*>(popup->SkinsLayout());
    SkinPreviewElement* card = preview(*skins);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsLockShown());
    // Kept only to compare addresses after the purchase. It must not be dereferenced then, since
    // the model it points to may have been replaced.
    Engine::SceneObject* before = skins->InfoPart()->SkinGo();
    skins->InfoPart()->BuyButton()->OnClick();
    Settle(5);
    // The wallet was emptied and then given exactly the price, so 0 shows it was charged once and
    // in full.
    EXPECT_EQ(wallet->GetQuantity(currency), 0);
    EXPECT_TRUE(skinService->IsSkinUnlocked(sold->SkinId()));
    EXPECT_EQ(skinService->SkinId(), sold->SkinId());
    // The purchase updates the card in place: the pointer found before buying is still the
    // layout's card and is now the current one.
    EXPECT_FALSE(card->IsLockShown());
    EXPECT_EQ(skins->CurrentCard(), card);
    EXPECT_NE(skins->InfoPart()->SkinGo(), before) << "a fresh model";
    EXPECT_EQ(skins->InfoPart()->ShownContainer(), "selected");
}

class TokensPurchasePopupTest : public UpgradeTest {
protected:
    // Opens the popup for that many missing tokens and returns it when its transition is over, or
    // null if it is not shown by then.
    ExperienceTokensPurchasePopup* Open(int32_t amount) {
        PopupManager::Open<ExperienceTokensPurchasePopup, int32_t>(amount);
        return WaitTokensPopup();
    }
};

TEST_F(TokensPurchasePopupTest, PayingAddsTheTokensShownAndReopensTheAbilitiesTabWithTheTopBarKeptUp) {
    ExperienceTokensPurchasePopup* popup = Open(35);
    ASSERT_NE(popup, nullptr);
    // The price is worked out by the popup, so it is read from there and the wallet below is
    // filled to match, rather than fixing a number here.
    const int32_t gems = popup->GemsToPay().Amount();
    EXPECT_EQ(popup->GemsToPay().Currency(), Currency::Gems);
    EXPECT_GT(gems, 0);
    EXPECT_EQ(popup->AmountText()->Value(), "35");
    EXPECT_EQ(popup->PriceText()->Value(), "<sprite name=Gems> " + std::to_string(gems));
    EXPECT_EQ(TokensBarLayer(), 11);

    // Chosen so that the remainders tell a correct payment apart: 3 gems must be left over, and 5
    // tokens plus the 35 bought make 40.
    Gems(gems + 3);
    Tokens(5);
    // Declared before the subscription whose handler writes to it, so it is destroyed after the
    // handler has been dropped.
    std::vector<int> layers;
    // Samples the bar's layer at the moment a popup starts to close. Checking only at the end
    // would miss the bar dropping between the tokens popup and the upgrade popup.
    Engine::ScopedSubscription watch = Popup::CloseStarted.Subscribe([&](Popup*) { layers.push_back(TokensBarLayer()); });
    popup->PayButton()->OnClick();
    UpgradePopup* upgrade = WaitUpgrade(600);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->CurrentLayout(), upgrade->AbilitiesLayout());
    EXPECT_EQ(wallet->GetQuantity(Currency::ExperienceTokens), 40);
    EXPECT_EQ(wallet->GetQuantity(Currency::Gems), 3);
    EXPECT_EQ(TokensBarLayer(), 11);
    for (int layer : layers) EXPECT_EQ(layer, 11) << "the top bar stays up throughout";
    // With no samples the loop above would pass without checking anything.
    EXPECT_FALSE(layers.empty());
}

TEST_F(TokensPurchasePopupTest, ClosingOrLackingGemsLeavesTheWalletAndPutsTheTopBarBack) {
    struct Case {
        const char* name;
        bool pay;
        bool shopReady;
    };
    // The case with the shop comes last because unlocking its features lasts for the rest of the
    // test; placed earlier, it would open the shop for the cases that expect none.
    for (const Case c : {Case{"closed", false, false}, Case{"too few gems, no shop", true, false},
                         Case{"too few gems, shop ready", true, true}}) {
        if (c.shopReady)
            for (const char* feature : {Names::Store, Names::ShopGemsCategory}) gate->UnlockFeature(feature);
        Gems(0);
        Tokens(7);
        // Asks for 20 tokens while holding 7, so a purchase that went through by mistake would
        // show as 27 in the check below.
        ExperienceTokensPurchasePopup* popup = Open(20);
        ASSERT_NE(popup, nullptr) << c.name;
        if (c.pay)
            popup->PayButton()->OnClick();
        else
            PopupManager::CloseLast();
        Settle(200);
        EXPECT_EQ(ShownPopup<ExperienceTokensPurchasePopup>(), nullptr) << c.name;
        EXPECT_EQ(ShownPopup<UpgradePopup>(), nullptr) << c.name;
        EXPECT_EQ(wallet->GetQuantity(Currency::ExperienceTokens), 7) << c.name;
        EXPECT_EQ(TokensBarLayer(), 9) << c.name;
        // Lacking gems closes the popup either way; the shop page comes up only in the case that
        // unlocked both features.
        EXPECT_EQ(PageManager::IsTop<UI::ShopPage::ShopPage>(), c.shopReady) << c.name;
        if (c.shopReady) {
            auto* shop = PageManager::GetPage<UI::ShopPage::ShopPage>();
            ASSERT_NE(shop, nullptr);
            PageManager::CloseLast();
            Settle(200);
        }
    }
}

}  // namespace
}  // namespace UpgradeTests
