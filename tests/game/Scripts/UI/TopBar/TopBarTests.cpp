// The shipped top bar and its service: the entries it starts with, the sets of currencies screens
// show, layers, taps, the wallet's changes shown on it, and the level entry.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/UI/TopBar/BucksBar.h"
#include "Scripts/UI/TopBar/ExperienceTokensBar.h"
#include "Scripts/UI/TopBar/GemsBar.h"
#include "Scripts/UI/TopBar/LevelBar.h"
#include "Scripts/UI/TopBar/StonesBar.h"
#include "Scripts/UI/TopBar/TopBarSettings.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "TopBarTestSupport.h"
#include "UIFramework/Element/Image.h"

namespace TopBarTests {

namespace {

using Geartide::BaseTopBar;
using Geartide::Currency;
using Geartide::CurrencyBarUpdateType;
using Geartide::LevelBar;
using Geartide::TopBarSettings;
using Geartide::Analytics::GamePlacement;

// The currencies that have an entry on the bar. Tips is left out, as asking for it gives null. The
// expected lists below keep this same relative order.
const std::vector<Currency> AllCurrencies{Currency::Experience, Currency::ExperienceTokens, Currency::Bucks,
                                          Currency::Gems, Currency::Stones};

// An entry without a collider counts as off, so a true result means the entry has one and it is
// enabled.
bool ColliderOn(BaseTopBar& entry) { return entry.Collider() && entry.Collider()->Enabled(); }
float Scale(const BaseTopBar& entry) { return entry.GetTransform()->LocalScale().x; }

TEST_F(TopBarTest, TheServiceTakesTheBarUnderTheUIScalerWithEveryEntryHiddenAndAllButStonesApplied) {
    EXPECT_EQ(bar->GetTransform()->Parent(), Geartide::WindowsHolders::Instance()->UIScalerTransform()->GetTransform());
    EXPECT_EQ(bar->GetTransform()->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(wallet->TopBar(), service) << "the wallet shows its changes on it";
    ASSERT_EQ(bar->Bars().size(), 5u);
    EXPECT_TRUE(bar->GetShowedCurrencies().empty());
    for (Currency currency : AllCurrencies) {
        SCOPED_TRACE(Geartide::ToString(currency));
        BaseTopBar* entry = bar->Get(currency);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Currency(), currency);
        EXPECT_FALSE(entry->IsShowed());
        EXPECT_FALSE(ColliderOn(*entry)) << "a hidden entry takes no taps";
        // The service hands out the same object through its indicator interface; the cast brings
        // both pointers to that type before they are compared.
        EXPECT_EQ(static_cast<Geartide::Data::ICurrencyIndicator*>(entry), service->Get(currency));
    }
    EXPECT_EQ(bar->Get(Currency::Tips), nullptr);
    EXPECT_EQ(service->Get(Currency::Tips), nullptr);

    // A zero balance is shown too: the number starts at -1.
    for (BaseTopBar* entry : {static_cast<BaseTopBar*>(&bar->BucksBar()), static_cast<BaseTopBar*>(&bar->GemsBar()),
                              static_cast<BaseTopBar*>(&bar->ExperienceTokensBar())}) {
        EXPECT_EQ(entry->Value(), 0);
        EXPECT_EQ(TextOf(*entry), "0");
    }
    // The level entry shows experience and level together. With no experience at level 1 it reads
    // 0 of the 20 needed for level 2, with an empty fill.
    LevelBar& level = bar->LevelBar();
    EXPECT_EQ(level.Value(), 0);
    EXPECT_EQ(level.CurrentLevel(), 1);
    EXPECT_EQ(TextOf(level), "0/20") << "the experience over the next level's threshold (the shipped level 2)";
    EXPECT_EQ(level.LabelLevel()->Value(), "1");
    EXPECT_EQ(level.ImageProgressFill()->FillAmount(), 0);
    EXPECT_EQ(bar->Get(Currency::Stones)->Value(), -1) << "stones are not applied at the start";

    // Gone with the service.
    service->OnUnregistered();
    // Unregistering has to clear both links, the service's to the bar and the wallet's to the
    // service, or later balance changes would still reach for a bar that is gone. A lookup
    // afterwards answers null instead of failing.
    EXPECT_EQ(service->TopBar(), nullptr);
    EXPECT_EQ(wallet->TopBar(), nullptr);
    EXPECT_EQ(service->Get(Currency::Bucks), nullptr);
}

TEST_F(TopBarTest, EachSettingShowsItsCurrenciesOnTheLayerAndHidesTheRest) {
    struct Case {
        const char* name;
        std::optional<TopBarSettings> settings;
        std::vector<Currency> shown;
    };
    // The rows run one after another on the same bar, so each starts from what the last one left.
    // Core brings back the bucks that the row before hid, and "Default again" shows entries after
    // all were hidden. Having no settings and having empty ones both end with nothing shown.
    const std::vector<Case> cases{
        {"Default", TopBarSettings::Default(),
         {Currency::Experience, Currency::ExperienceTokens, Currency::Bucks, Currency::Gems}},
        {"WithoutSettingsButton", TopBarSettings::WithoutSettingsButton(),
         {Currency::Experience, Currency::ExperienceTokens, Currency::Gems, Currency::Stones}},
        {"Core", TopBarSettings::Core(), {Currency::Bucks}},
        {"none", std::nullopt, {}},
        {"Default again", TopBarSettings::Default(),
         {Currency::Experience, Currency::ExperienceTokens, Currency::Bucks, Currency::Gems}},
        {"Empty", TopBarSettings::Empty(), {}},
    };
    EXPECT_TRUE(TopBarSettings::Default().ShowSettingsButton);
    // Not to be confused with WithoutSettingsButton, which lists four currencies: this one lists
    // none.
    EXPECT_TRUE(TopBarSettings::DefaultWithoutSettings().Currencies.empty());
    int layer = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alternates between 11 and 9, beginning with 11, so an entry shown in two rows running
        // has to change layer as well. Experience, for instance, goes from 11 in the first row to
        // 9 in the second.
        layer = layer == 9 ? 11 : 9;
        auto shown = bar->DoShow(layer, c.settings);
        Run(0.4f);
        EXPECT_TRUE(shown.IsCompleted());
        // Compared as vectors, so the order of the currencies counts as well as their presence.
        EXPECT_EQ(bar->GetShowedCurrencies(), c.shown);
        for (Currency currency : AllCurrencies) {
            SCOPED_TRACE(Geartide::ToString(currency));
            BaseTopBar& entry = *bar->Get(currency);
            const bool on = std::find(c.shown.begin(), c.shown.end(), currency) != c.shown.end();
            EXPECT_EQ(entry.IsShowed(), on);
            EXPECT_EQ(ColliderOn(entry), on);
            EXPECT_EQ(Scale(entry), on ? 1.0f : 0.0f) << "its animation played to its end";
            // The layer is checked for shown entries only, because a hidden one stays on the layer
            // it last had.
            if (on) {
                EXPECT_EQ(entry.GetSceneObject()->Layer(), layer);
                EXPECT_EQ(entry.Icon()->GetSceneObject()->Layer(), layer) << "with its children";
            }
        }
    }
    // The hide follows with no frame in between, so it has to win over a show that has barely
    // begun, and no entry may be left on.
    bar->DoShow(9, TopBarSettings::Default());
    auto hidden = bar->DoHide();
    Run(0.4f);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_TRUE(bar->GetShowedCurrencies().empty());
}

TEST_F(TopBarTest, AHiddenEntryKeepsItsLayerAndAShownOneHidesMovesAndShowsAgain) {
    // Gems shown on 13, then hidden there.
    bar->DoShow(13, TopBarSettings::Default());
    Run(0.4f);
    bar->DoShow(9, TopBarSettings::Core());
    Run(0.4f);
    Geartide::GemsBar& gems = bar->GemsBar();
    ASSERT_FALSE(gems.IsShowed());
    // Core was shown on 9, yet gems, not being part of it, was hidden where it stood.
    ASSERT_EQ(gems.GetSceneObject()->Layer(), 13);

    auto unchanged = gems.ChangeLayer(11);
    EXPECT_TRUE(unchanged.IsCompleted());
    EXPECT_EQ(gems.GetSceneObject()->Layer(), 13) << "a hidden entry keeps its layer";
    EXPECT_FALSE(gems.IsShowed());
    // Takes effect within the call: the new layer is read back without running a frame.
    gems.DoShowForce(11);
    EXPECT_EQ(gems.GetSceneObject()->Layer(), 11) << "the next show sets it";

    // The shown bucks entry hides, moves and shows again.
    Geartide::BucksBar& bucks = bar->BucksBar();
    ASSERT_EQ(bucks.GetSceneObject()->Layer(), 9);
    EXPECT_TRUE(bucks.ChangeLayer(9).IsCompleted()) << "already there";
    // A shown entry changes layer in three steps: it shrinks away, takes the new layer while out
    // of sight, then grows back. The checks at 0.1 s catch the first step, with the scale already
    // off 1 and the layer still 9; those at 0.7 s see the finished move.
    auto moved = bucks.ChangeLayer(11);
    Run(0.1f);
    EXPECT_NE(Scale(bucks), 1.0f) << "hiding";
    EXPECT_EQ(bucks.GetSceneObject()->Layer(), 9);
    Run(0.6f);
    EXPECT_TRUE(moved.IsCompleted());
    EXPECT_EQ(bucks.GetSceneObject()->Layer(), 11);
    EXPECT_EQ(Scale(bucks), 1.0f);
    EXPECT_TRUE(bucks.IsShowed());
    // The whole bar moves its shown entries only.
    auto all = bar->ChangeLayer(9);
    Run(0.6f);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(bucks.GetSceneObject()->Layer(), 9);
    // Stones belongs to neither Default nor Core, so nothing in this test has shown it or given it
    // a layer.
    EXPECT_EQ(bar->Get(Currency::Stones)->GetSceneObject()->Layer(), 9) << "the template's layer";
}

TEST_F(TopBarTest, ATapRaisesClickedOnlyOnAShownEntryWhileNoPopupIsOpen) {
    bar->DoShow(9, TopBarSettings::Core());
    Run(0.4f);
    int bucksClicks = 0, gemsClicks = 0;
    // Declared after the counters their callbacks refer to, and locals are destroyed in reverse
    // order, so the subscriptions end first and no callback can outlive its counter.
    Engine::ScopedSubscription b = bar->BucksBar().Clicked.Subscribe([&] { ++bucksClicks; });
    Engine::ScopedSubscription g = bar->GemsBar().Clicked.Subscribe([&] { ++gemsClicks; });
    bar->BucksBar().OnClick();
    bar->GemsBar().OnClick();
    EXPECT_EQ(bucksClicks, 1);
    EXPECT_EQ(gemsClicks, 0) << "hidden";

    auto popup = Geartide::PopupManager::Open<WindowsTests::TestPopup>();
    // The popup opens over several frames, so the test steps until the manager reports it on top,
    // and likewise until it is gone after closing. Testing the tap sooner would depend on how long
    // opening takes.
    ASSERT_TRUE(host.RunUntil([] { return Geartide::PopupManager::TopContext() != nullptr; }, 100, Step));
    // The bucks entry is still shown at this point; the open popup alone blocks the tap.
    EXPECT_FALSE(bar->BucksBar().CanBeClicked());
    bar->BucksBar().OnClick();
    EXPECT_EQ(bucksClicks, 1) << "a popup is open";
    Geartide::PopupManager::CloseLast();
    ASSERT_TRUE(host.RunUntil([] { return Geartide::PopupManager::TopContext() == nullptr; }, 100, Step));
    bar->BucksBar().OnClick();
    EXPECT_EQ(bucksClicks, 2);
}

TEST_F(TopBarTest, TheWalletAsksTheChangedCurrencysEntryToCatchUpByItsUpdateKind) {
    Geartide::BucksBar& bucks = bar->BucksBar();
    // Apply: a count of 0.8 s, the number swelling, and no particles.
    wallet->Receive(100, Currency::Bucks, GamePlacement::Tips, CurrencyBarUpdateType::Apply, true);
    EXPECT_TRUE(bucks.IsAnimationPlaying());
    // No frame has run yet, so the count is playing but the number has not moved.
    EXPECT_EQ(bucks.Value(), 0);
    Run(0.05f);
    EXPECT_GT(bucks.Text()->GetTransform()->LocalScale().x, bucks.StartScale().x) << "the number swells";
    Run(0.35f);
    // At 0.4 s, half of the 0.8 s count from 0 to 100. The wide range from 20 to 80 checks that it
    // is under way without fixing its easing.
    EXPECT_GT(bucks.Value(), 20);
    EXPECT_LT(bucks.Value(), 80);
    EXPECT_EQ(TextOf(bucks), std::to_string(bucks.Value()));
    Run(0.55f);
    EXPECT_FALSE(bucks.IsAnimationPlaying());
    EXPECT_EQ(bucks.Value(), 100);
    EXPECT_EQ(TextOf(bucks), "100");
    // The swelling must end at exactly the starting scale, or repeated changes would leave the
    // number a little larger or smaller.
    EXPECT_EQ(bucks.Text()->GetTransform()->LocalScale(), bucks.StartScale());
    EXPECT_EQ(bucks.CurrencyFx(), nullptr);
    EXPECT_TRUE(Geartide::Vfx::CurrencyFlyFx::UsedFxs(9).empty()) << "nothing flies through the bar";
    EXPECT_EQ(FxManager::UsedCount(), 0);

    // ApplyUndo counts down the same way.
    wallet->Spend(40, Currency::Bucks, GamePlacement::Marker, CurrencyBarUpdateType::ApplyUndo, true);
    // Halfway down from 100 to 60, so the number must lie strictly between them. The next run goes
    // to 0.95 s, past the end of the count.
    Run(0.4f);
    EXPECT_GT(bucks.Value(), 60);
    EXPECT_LT(bucks.Value(), 100);
    Run(0.55f);
    EXPECT_EQ(bucks.Value(), 60);

    // ApplyInstantly shows it at once, with the display text.
    wallet->Set(250000, Currency::Bucks, CurrencyBarUpdateType::ApplyInstantly, GamePlacement::Setup, false);
    // No frame runs after the wallet's call, so the number must have been set inside it.
    EXPECT_EQ(bucks.Value(), 250000);
    EXPECT_EQ(TextOf(bucks), "250k");

    // None leaves the entry alone; another currency's change reaches its own entry only.
    wallet->Receive(5, Currency::Gems, GamePlacement::Setup, CurrencyBarUpdateType::None, false);
    // The gems differ from the wallet by 5 at this time, but a change of another currency must not
    // make their entry catch up. The full second that follows leaves room for any count that was
    // wrongly started.
    wallet->Receive(7, Currency::ExperienceTokens, GamePlacement::Setup, CurrencyBarUpdateType::Apply, false);
    Run(1.0f);
    EXPECT_EQ(bar->GemsBar().Value(), 0);
    EXPECT_EQ(bar->ExperienceTokensBar().Value(), 7);
    EXPECT_EQ(bucks.Value(), 250000);
}

TEST_F(TopBarTest, TheLevelFillStopsShortOfTheThresholdAndTheLastLevelShowsTheExperienceAlone) {
    // Below zero the fill is clamped to empty, and 0.5 passes unchanged. Just short of full it is
    // held at FillCap, so the bar looks complete only when the threshold is really reached, at 1.
    EXPECT_EQ(LevelBar::Fill(-0.2f), 0.0f);
    EXPECT_EQ(LevelBar::Fill(0.5f), 0.5f);
    EXPECT_EQ(LevelBar::Fill(0.99f), LevelBar::FillCap);
    EXPECT_EQ(LevelBar::Fill(1.0f), 1.0f);

    // The shipped levels: 0, 20, 50, 75, ..., 400, 520 for levels 1 to 10.
    struct Case {
        int32_t level, experience;
        std::string text;
        float fill;
    };
    LevelBar& level = bar->LevelBar();
    // The fill is the share of the way from this level's threshold to the next. At level 2 these
    // are 20 and 50: 49 gives 29/30, about 0.967, which the cap holds back, and 35 gives 15/30, or
    // 0.5. At level 9, 520 reaches the threshold exactly and fills the bar. Level 10 has no next
    // threshold, so the text has no second number and the fill stays at 1.
    for (const Case& c : std::vector<Case>{{2, 49, "49/50", LevelBar::FillCap},
                                           {9, 520, "520/520", 1.0f},
                                           {2, 35, "35/50", 0.5f},
                                           {10, 520, "520", 1.0f},
                                           {10, 5000, "5.0k", 1.0f}}) {
        SCOPED_TRACE(c.text);
        // Both values are stored before ApplyLevel reads them, because text and fill depend on the
        // pair: 35 means half full at level 2 but is no valid progress at level 9.
        wallet->SetExperience(c.experience);
        wallet->SetLevel(c.level);
        level.ApplyLevel();
        EXPECT_EQ(level.CurrentLevel(), c.level);
        EXPECT_EQ(level.LabelLevel()->Value(), std::to_string(c.level));
        EXPECT_EQ(TextOf(level), c.text);
        EXPECT_FLOAT_EQ(level.ImageProgressFill()->FillAmount(), c.fill);
    }
    // A count at the last level reads no threshold either.
    wallet->Receive(500, Currency::Experience, GamePlacement::Setup, CurrencyBarUpdateType::Apply, false);
    // Halfway through the count from 5000 to 5500, when the text is written by the running count
    // and not by its completion, so that path must leave the threshold out too.
    Run(0.4f);
    EXPECT_EQ(TextOf(level).find('/'), std::string::npos);
    Run(0.6f);
    EXPECT_EQ(TextOf(level), "5.5k");
}

TEST_F(TopBarTest, ALevelUpDuringACountFillsEmptiesShowsTheNewLevelAndFillsToTheNewProgress) {
    LevelBar& level = bar->LevelBar();
    // The level-up flow stores the new level; the count shows it.
    wallet->Receive(23, Currency::Experience, GamePlacement::Setup, CurrencyBarUpdateType::None, false);
    wallet->SetLevel(2);
    // Nothing has been shown yet: the change was made with None, so the entry still stands at
    // level 1 with 0 while the wallet holds 23 at level 2.
    ASSERT_TRUE(level.NeedUpdate());
    // One count covers both levels in two legs: on the old level up to its threshold of 20, then
    // on the new one from empty to 23. The checks at 0.3 s and 0.45 s fall on either side of the
    // switch between them.
    auto count = level.Apply(0.8f, 0, false);
    Run(0.3f);
    EXPECT_EQ(level.LabelLevel()->Value(), "1") << "first the fill runs to the end";
    EXPECT_GT(level.ImageProgressFill()->FillAmount(), 0.9f);
    EXPECT_NE(TextOf(level).find("/20"), std::string::npos) << "counting on the old threshold";
    Run(0.15f);
    EXPECT_EQ(level.LabelLevel()->Value(), "2") << "then the new level, with a pulse";
    EXPECT_NE(level.LabelLevel()->GetTransform()->LocalScale().x, 1.0f);
    // The fill starts again from empty after the switch, and it is still below the 0.1 it will end
    // on.
    EXPECT_LT(level.ImageProgressFill()->FillAmount(), 0.1f);
    Run(0.5f);
    EXPECT_TRUE(count.IsCompleted());
    EXPECT_EQ(level.CurrentLevel(), 2);
    EXPECT_EQ(level.Value(), 23);
    // The text now counts against level 3's threshold of 50, while the experience itself runs on
    // from 20 and is not reset by the new level.
    EXPECT_EQ(TextOf(level), "23/50");
    EXPECT_FLOAT_EQ(level.ImageProgressFill()->FillAmount(), 0.1f) << "(23 - 20) / (50 - 20)";
    Run(1.0f);
    // The pulse is given another second beyond the count, and the label must come back to exactly
    // 1 so that later level-ups start from the same size.
    EXPECT_EQ(level.LabelLevel()->GetTransform()->LocalScale().x, 1.0f) << "the pulse settles";
}

}  // namespace
}  // namespace TopBarTests
