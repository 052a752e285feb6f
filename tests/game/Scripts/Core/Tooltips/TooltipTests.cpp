// World tooltips: the zone's state, the player's activator, and the purchase tooltips a pad shows
// through the tooltip slot, taken from the shipped tooltip pool.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Engine/Scene/Behaviour.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Tooltips/IMovingCharacter.h"
#include "Scripts/Core/Tooltips/PurchasableComplexTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableTooltip.h"
#include "Scripts/Core/Tooltips/PurchaseTooltipOffer.h"
#include "Scripts/Core/Tooltips/TooltipActivator.h"
#include "Scripts/Core/Tooltips/TooltipSlot.h"
#include "Scripts/ExchangeRate/IExchangeRate.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "TooltipTestSupport.h"

namespace TooltipTests {
namespace {

using namespace Geartide::Core::Tooltips;
using Geartide::Currency;
using Geartide::GameResource;
using Geartide::PoolKeys;
using Geartide::Tools::Services;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StubService : public Geartide::Tools::Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { return Engine::Task<void>::CompletedTask(); }
};

// One gem for every five units of any resource; adverts as allowed.
class Exchange final : public StubService, public Geartide::ExchangeRate::IExchangeRate {
public:
    // Multiplies before dividing and drops the remainder for each resource on its own. At the
    // default rate 60 bucks give 60 * 1 / 5 = 12 gems and a single car part gives 1 / 5 = 0, so
    // the two together still cost 12. A rate of 0 makes everything cost 0.
    GameResource ConvertToGems(std::span<const GameResource> resources) override {
        int32_t gems = 0;
        for (const auto& r : resources) gems += r.Amount() * gemsPerFive / 5;
        return GameResource(gems, Currency::Gems);
    }
    bool IsAllowedPurchaseByAd(std::span<const GameResource>, std::span<const GameResource>) override {
        return allowAds;
    }
    int32_t gemsPerFive = 1;
    bool allowAds = false;
};

// Shows nothing: it notes the placement asked for and answers at once with the outcome the test
// has chosen, so a failed advert is simply rewarded set to false.
class Ads final : public Geartide::Ads::AdsService {
public:
    Engine::Task<bool> ShowRewardWithMessage(Geartide::Ads::RewardAdsPlacement placement, Engine::Transform*) override {
        placements.push_back(static_cast<int>(placement));
        return Engine::Task<bool>::FromResult(rewarded);
    }
    bool rewarded = true;
    std::vector<int> placements;
};

// One object answers both for unlocked features and for the shop, so a test sets what is ready and
// reads which shop category was opened in the same place.
class Features final : public StubService, public Geartide::Triggers::IFeatureUnlocks, public Geartide::Shop::IShopPages {
public:
    bool IsFeatureReady(const std::string& name) override { return ready.count(name) != 0; }
    Engine::Event<const std::string&>& FeatureUnlocked() override { return unlocked; }
    bool IsFeatureReceived(const std::string&) override { return true; }
    Engine::Event<const std::string&>& FeatureReceived() override { return received; }
    Engine::Event<const std::string&> unlocked;
    Engine::Event<const std::string&> received;
    void OpenShop(Geartide::Shop::ShopCategoryType category) override { opened.push_back(static_cast<int>(category)); }
    std::set<std::string> ready;
    std::vector<int> opened;
};

// The test sets the flag by hand, so standing still or walking needs no real movement.
class Walker final : public Engine::Behaviour, public IMovingCharacter {
    ENGINE_COMPONENT(Walker)
public:
    bool IsMoving() const override { return moving; }
    bool moving = false;
};

// A stand-in for a purchase pad: shows the offer for what it still needs while its zone is active.
class TestPad {
public:
    // The subscription captures this, so a pad must stay where it was built and not be copied or
    // moved. Both subscriptions are declared after the slot and are therefore dropped before it
    // goes.
    TestPad(Brannock::IWorld& world, std::vector<GameResource> prices, std::vector<GameResource> remaining)
        : _world(world), prices(std::move(prices)), remaining(std::move(remaining)) {
        trigger = Zone("Pad zone");
        point = Engine::SceneObject::Create("Tooltip point")->GetTransform();
        // Away from the origin, so a tooltip that ends up in the right place must have been
        // parented to the point.
        point->SetPosition({3, 2, 1});
        _state = trigger->StateChanged.Subscribe([this](bool active) { active ? Show() : Hide(); });
    }

    // Null while the slot holds no view, which is how the tests see that nothing was offered or
    // that the tooltip has gone back.
    BasePurchasableTooltip* Tooltip() const { return slot.ViewAs<BasePurchasableTooltip>(); }

    TooltipTrigger* trigger = nullptr;
    Engine::Transform* point = nullptr;
    TooltipSlot slot;
    int purchases = 0;

private:
    void Show() {
        // A hide still under way is called back, keeping the view already in the slot. Taking a
        // second one here would leave the first without an owner.
        if (slot.CancelHide()) return;
        auto* tooltip = PurchaseTooltipOffer::Take(slot, remaining, prices);
        // No view means there is nothing to offer, for example without an exchange rate for a
        // single price. Listen would then dereference null.
        if (!tooltip) return;
        // Listening starts before the show, so a purchase made while the tooltip is still
        // appearing is counted.
        Listen();
        slot.Show(_world, point).Forget();
    }
    void Hide() {
        // Dropped before the hide begins, so a click on a tooltip that is fading away buys nothing
        // for this pad. The callback passed to the hide puts the subscription back when the hide
        // is called off.
        _purchased.Reset();
        slot.Hide([this] { Listen(); }).Forget();
    }
    // Needs a view in the slot. Assigning to the scoped subscription lets go of the previous one,
    // so listening again does not count a purchase twice.
    void Listen() { _purchased = Tooltip()->Purchased().Subscribe([this] { ++purchases; }); }

    Brannock::IWorld& _world;
    std::vector<GameResource> prices;
    std::vector<GameResource> remaining;
    Engine::ScopedSubscription _state;
    Engine::ScopedSubscription _purchased;
};

// Reads the first multi-text found under the view. The fallback text makes a missing label show up
// plainly in a failed comparison, without a null dereference.
std::string Label(const Engine::Component& view) {
    auto* text = view.GetComponentInChildren<Geartide::MultiText>(true);
    return text ? text->Value() : "(no label)";
}

// Works for views taken from the tooltip pool, which carry the pool component on their own object;
// for any other view the lookup would give null.
std::string KeyOf(const Engine::Component& view) {
    return view.GetSceneObject()->GetComponent<Brannock::ObjectPool::CoreTooltipPoolComponent>()->Key();
}

// The zone combines two conditions, the player's presence and the owner's permission, and raises
// the event only when the combined result changes.
TEST(TooltipTriggerTest, TheTooltipIsWantedOnlyWhileThePlayerStandsInTheZoneAndTheOwnerAllowsIt) {
    Engine::TestHost host;
    host.BootEmpty();
    struct Case {
        std::string steps;  // A activate, D deactivate, E enable, X disable
        std::vector<bool> raised;
    };
    // A new zone starts enabled, since A alone raises true. In AXDE the activation raises true and
    // the disable raises false; the player then leaves unnoticed, so the final enable finds nobody
    // there and raises nothing. AXE differs by that one step and so raises true again.
    const std::vector<Case> cases = {
        {"A", {true}},
        {"AAD", {true, false}},
        {"XA", {}},
        {"XAE", {true}},
        {"AXE", {true, false, true}},
        {"AXDE", {true, false}},
        {"EEX", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // A fresh zone for each case, because both conditions outlast the steps that set them.
        auto* trigger = Engine::SceneObject::Create("Zone")->AddComponent<TooltipTrigger>();
        std::vector<bool> raised;
        trigger->StateChanged.Subscribe([&](bool active) { raised.push_back(active); });
        for (char step : c.steps) {
            if (step == 'A') trigger->Activate();
            if (step == 'D') trigger->Deactivate();
            if (step == 'E') trigger->Enable();
            if (step == 'X') trigger->Disable();
        }
        EXPECT_EQ(raised, c.raised);
    }
}

// Puts a detector, a walker and the activator on one player object. Tests feed the detector
// colliders by hand, and the journal records the order in which the zones switch.
class TooltipActivatorTest : public TooltipWorldTest {
protected:
    void SetUp() override {
        TooltipWorldTest::SetUp();
        auto* player = Engine::SceneObject::Create("Player");
        detector = player->AddComponent<Geartide::TriggerDetector>();
        walker = player->AddComponent<Walker>();
        auto* activator = player->AddComponent<TooltipActivator>();
        // The activator gets its detector and walker before it joins the world, so it has both
        // from its first update.
        activator->Setup(detector, walker);
        world->AddActor(activator).Result();
    }
    // Zones share one journal, so the order between two zones can be checked and not only what
    // happened to each.
    TooltipTrigger* Watched(const std::string& name) {
        auto* zone = Zone(name);
        zone->StateChanged.Subscribe([this, name](bool on) { journal.push_back(name + (on ? " on" : " off")); });
        return zone;
    }
    static Engine::Collider& ColliderOf(TooltipTrigger* zone) { return *zone->GetComponent<Engine::BoxCollider>(); }
    void Frame() { host.RunFrames(1); }

    Geartide::TriggerDetector* detector = nullptr;
    Walker* walker = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TooltipActivatorTest, AZoneIsShownWhileThePlayerStandsStillInItAndHiddenWhileHeMoves) {
    TooltipTrigger* a = Watched("A");
    // Entering while on the move must stay silent; the zone is remembered and shows as soon as he
    // stands still.
    walker->moving = true;
    detector->OnTriggerEnter(ColliderOf(a));
    Frame();
    EXPECT_THAT(journal, IsEmpty());
    walker->moving = false;
    Frame();
    EXPECT_THAT(journal, ElementsAre("A on"));
    // The detector is not touched again, so the zone coming back is due to the walker alone.
    walker->moving = true;
    Frame();
    walker->moving = false;
    Frame();
    EXPECT_THAT(journal, ElementsAre("A on", "A off", "A on"));
}

TEST_F(TooltipActivatorTest, WalkingIntoAnotherZoneHidesTheFirstAndLeavingAnyZoneClearsTheCurrentOne) {
    TooltipTrigger* a = Watched("A");
    TooltipTrigger* b = Watched("B");
    detector->OnTriggerEnter(ColliderOf(a));
    Frame();
    // A is not left first, so the detector holds both zones and the one entered last wins. The old
    // zone goes off before the new one comes on, so two tooltips are not wanted at once.
    detector->OnTriggerEnter(ColliderOf(b));
    Frame();
    EXPECT_THAT(journal, ElementsAre("A on", "A off", "B on"));

    // Leaving A, which still overlapped, drops B too; B returns only when entered again.
    journal.clear();
    detector->OnTriggerExit(ColliderOf(a));
    // Several frames, to show that B stays off although the player is still inside it, and does
    // not merely return a frame later.
    host.RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("B off"));
    EXPECT_EQ(nullptr, detector->GetComponent<TooltipActivator>()->Current());
    // B has to be left before it can be entered anew. The leave itself adds nothing to the
    // journal, since B is already off.
    detector->OnTriggerExit(ColliderOf(b));
    Frame();
    detector->OnTriggerEnter(ColliderOf(b));
    Frame();
    EXPECT_THAT(journal, ElementsAre("B off", "B on"));
}

// A pad's offer once the player has paid part of its price, with the stand-in services.
class PurchaseTooltipTest : public TooltipWorldTest {
protected:
    void SetUp() override {
        TooltipWorldTest::SetUp();
        Services::RegisterService(features);
    }
    void Register(Geartide::Tools::Service& service) { Services::RegisterService(service); }
    // Answers the lookups of the ads service.
    void Register(Ads& stand) { Services::RegisterServiceAs<Geartide::Ads::AdsService>(stand); }
    // Brings the player into the zone and waits until the show animation has ended, so scales and
    // labels are final when the test reads them.
    void Open(TestPad& pad) {
        pad.trigger->Activate();
        Settle();
    }
    bool InWorld(Brannock::IActor* actor) const {
        const auto& actors = world->Actors();
        return std::find(actors.begin(), actors.end(), actor) != actors.end();
    }

    Features features;
    Exchange exchange;
    Ads ads;
};

TEST_F(PurchaseTooltipTest, ASinglePriceOffersTheGemPriceOfTheRestAboveThePad) {
    Register(exchange);
    // The pad costs 100 but 60 are still owed. The offer must use the rest, 60 / 5 = 12 gems; the
    // full price would have given 20.
    TestPad pad(*world, {GameResource(100, Currency::Bucks)}, {GameResource(60, Currency::Bucks)});
    Open(pad);
    auto* tooltip = dynamic_cast<PurchasableTooltip*>(pad.Tooltip());
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->Price(), GameResource(12, Currency::Gems));
    EXPECT_EQ(Label(*tooltip), "<sprite name=\"Gems\"> 12");
    Engine::Transform* t = tooltip->GetTransform();
    EXPECT_EQ(t->Parent(), pad.point);
    EXPECT_EQ(t->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(t->LocalScale(), glm::vec3(1));
    // The tooltip's billboard takes part in the world as an actor while the tooltip is shown, and
    // has to leave it again on the hide.
    EXPECT_TRUE(InWorld(tooltip->Billboard()));
    // Counted while the tooltip is out, so its return to the pool adds exactly one.
    const std::size_t parked = Parked(PoolKeys::PurchasableTooltip);

    pad.trigger->Deactivate();
    Settle();
    EXPECT_EQ(pad.Tooltip(), nullptr);
    // The pointer can still be used here, because the view went back to the pool and was not
    // destroyed.
    EXPECT_FALSE(InWorld(tooltip->Billboard()));
    EXPECT_EQ(Parked(PoolKeys::PurchasableTooltip), parked + 1);
}

TEST_F(PurchaseTooltipTest, WithoutAnExchangeRateASinglePriceHasNothingToOffer) {
    TestPad pad(*world, {GameResource(100, Currency::Bucks)}, {GameResource(60, Currency::Bucks)});
    Open(pad);
    EXPECT_EQ(pad.Tooltip(), nullptr);
}

TEST_F(PurchaseTooltipTest, TheGemButtonPaysWhenTheWalletHoldsEnoughAndElseOpensTheShopOnlyOnceItIsReady) {
    Register(exchange);
    TestPad pad(*world, {GameResource(100, Currency::Bucks)}, {GameResource(60, Currency::Bucks)});
    Open(pad);
    auto* tooltip = dynamic_cast<PurchasableTooltip*>(pad.Tooltip());
    ASSERT_NE(tooltip, nullptr);
    struct Case {
        int32_t gems;
        std::set<std::string> ready;
        int purchases;
        int32_t gemsAfter;
        std::vector<int> opened;
    };
    // The price is 12 gems throughout. With 5 or 11 nothing is paid, and the shop opens only when
    // both feature names are ready; Store alone is not enough. Exactly 12 pays and leaves 0, and
    // 20 leaves 8 without any feature being ready.
    const std::vector<Case> cases = {
        {5, {}, 0, 5, {}},
        {5, {"Store"}, 0, 5, {}},
        {11, {"Store", "ShopGemsCategory"}, 0, 11, {4}},
        {12, {"Store", "ShopGemsCategory"}, 1, 0, {}},
        {20, {}, 1, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        Wallet().SetGems(c.gems);
        features.ready = c.ready;
        features.opened.clear();
        pad.purchases = 0;
        // The same tooltip serves every case, since the pad only counts purchases and stays open.
        // That is why the wallet, the features and the count are all set anew before each click.
        tooltip->Button()->OnClick();
        EXPECT_EQ(pad.purchases, c.purchases);
        EXPECT_EQ(Wallet().Gems(), c.gemsAfter);
        EXPECT_EQ(features.opened, c.opened);
    }
}

TEST_F(PurchaseTooltipTest, SeveralPricesListTheRestWithTheButtonsTheExchangeRateAndAdvertsAllow) {
    struct Case {
        std::string name;
        bool withExchange;
        int32_t gemsPerFive;
        bool allowAds;
        bool withAds;
        std::vector<std::string> buttons;
    };
    // Adverts need both the exchange rate's permission and a registered ads service, so the first
    // case has no buttons although adverts are allowed and available. With a rate of 0 the price
    // is 60 * 0 / 5 = 0, which drops the gem button and leaves the advert.
    const std::vector<Case> cases = {
        {"no exchange rate", false, 1, true, true, {}},
        {"gems only", true, 1, false, true, {PoolKeys::TooltipButtonView}},
        {"a gem price of 0", true, 0, true, true, {PoolKeys::TooltipButtonViewAd}},
        {"gems and an advert", true, 1, true, true, {PoolKeys::TooltipButtonView, PoolKeys::TooltipButtonViewAd}},
        {"no adverts to show", true, 1, true, false, {PoolKeys::TooltipButtonView}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withExchange) Register(exchange);
        if (c.withAds) Register(ads);
        // Set before the pad opens, because the buttons are chosen when the offer is taken.
        exchange.gemsPerFive = c.gemsPerFive;
        exchange.allowAds = c.allowAds;
        TestPad pad(*world, {GameResource(100, Currency::Bucks), GameResource(2, Currency::CarPart)},
                    {GameResource(60, Currency::Bucks), GameResource(1, Currency::CarPart)});
        Open(pad);
        auto* tooltip = dynamic_cast<PurchasableComplexTooltip*>(pad.Tooltip());
        ASSERT_NE(tooltip, nullptr);
        std::vector<std::string> lines;
        for (const auto& line : tooltip->ResourceViews()) lines.push_back(Label(*line));
        // The lines show what is still owed, 60 and 1, and not the full prices of 100 and 2.
        EXPECT_THAT(lines, ElementsAre("60", "1"));
        std::vector<std::string> buttons;
        for (const auto& button : tooltip->ButtonViews()) buttons.push_back(KeyOf(*button));
        EXPECT_EQ(buttons, c.buttons);
        for (const auto& button : tooltip->ButtonViews()) {
            const bool advert = KeyOf(*button) == PoolKeys::TooltipButtonViewAd;
            // The car part adds nothing to the gem price: 60 / 5 + 1 / 5 is 12 + 0 in whole
            // numbers.
            EXPECT_EQ(Label(*button), advert ? "<sprite name=\"Ads\"> FREE" : "<sprite name=\"Gems\"> 12");
        }

        pad.trigger->Deactivate();
        Settle();
        // Leaves the next case without either service, so it starts from what its own flags
        // register. Ads is looked up by its base class, the type it was registered under.
        if (Services::IsServiceRegistered<Exchange>()) Services::UnregisterService<Exchange>();
        if (Services::IsServiceRegistered<Geartide::Ads::AdsService>()) Services::UnregisterService<Geartide::Ads::AdsService>();
    }
}

TEST_F(PurchaseTooltipTest, AButtonOfTheListFinishesThePurchaseOnceAndAFailedAdvertChangesNothing) {
    Register(exchange);
    Register(ads);
    exchange.allowAds = true;
    TestPad pad(*world, {GameResource(100, Currency::Bucks), GameResource(2, Currency::CarPart)},
                {GameResource(60, Currency::Bucks), GameResource(1, Currency::CarPart)});
    Open(pad);
    auto* tooltip = dynamic_cast<PurchasableComplexTooltip*>(pad.Tooltip());
    ASSERT_NE(tooltip, nullptr);
    // The size is asserted before the two buttons are taken by position; the gem button comes
    // first and the advert second.
    ASSERT_EQ(tooltip->ButtonViews().size(), 2u);
    TooltipButtonView* gems = tooltip->ButtonViews()[0].Get();
    TooltipButtonView* advert = tooltip->ButtonViews()[1].Get();

    ads.rewarded = false;
    advert->OnClick().Result();
    EXPECT_EQ(pad.purchases, 0);
    // The placement shows that the advert was really asked for, so the missing purchase is due to
    // its failure and not to a dead button.
    EXPECT_THAT(ads.placements, ElementsAre(7));

    // Short of the 12 gems needed, so the click must take nothing from the wallet. It must also
    // leave the tooltip listening, since the advert still pays further down.
    Wallet().SetGems(3);
    gems->OnClick().Result();
    EXPECT_EQ(pad.purchases, 0);
    EXPECT_EQ(Wallet().Gems(), 3);

    ads.rewarded = true;
    advert->OnClick().Result();
    EXPECT_EQ(pad.purchases, 1);
    // The tooltip stopped listening to its buttons once one of them paid.
    Wallet().SetGems(50);
    // With 50 gems the price of 12 could be paid, so a count that stays at 1 shows that the click
    // no longer reaches the purchase.
    gems->OnClick().Result();
    EXPECT_EQ(pad.purchases, 1);
}

TEST_F(PurchaseTooltipTest, TheListGivesItsLinesAndButtonsBackWithItself) {
    Register(exchange);
    Register(ads);
    exchange.allowAds = true;
    const std::vector<std::string> keys = {PoolKeys::PurchasableComplexTooltip, PoolKeys::TooltipResourceView,
                                           PoolKeys::TooltipButtonView, PoolKeys::TooltipButtonViewAd};
    auto parked = [&] {
        std::vector<std::size_t> counts;
        for (const auto& key : keys) counts.push_back(Parked(key));
        return counts;
    };
    TestPad pad(*world, {GameResource(100, Currency::Bucks), GameResource(2, Currency::CarPart)},
                {GameResource(60, Currency::Bucks), GameResource(1, Currency::CarPart)});
    // The first opening and closing fills the pools with every view this offer needs. The counts
    // taken after it are then a fair base: the second opening has to draw from each pool.
    pad.trigger->Activate();
    Settle();
    pad.trigger->Deactivate();
    Settle();
    const std::vector<std::size_t> before = parked();
    pad.trigger->Activate();
    Settle();
    const std::vector<std::size_t> open = parked();
    // Less than, and not one less, because the offer takes two resource lines but a single view
    // from each of the other pools.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_LT(open[i], before[i]) << keys[i];
    pad.trigger->Deactivate();
    Settle();
    // Exact equality catches both a view that is not given back and one that is given back twice.
    EXPECT_EQ(parked(), before);
}

TEST_F(PurchaseTooltipTest, AShowDuringTheHideKeepsTheSameViewAndShowsItAgain) {
    Register(exchange);
    TestPad pad(*world, {GameResource(100, Currency::Bucks)}, {GameResource(60, Currency::Bucks)});
    Open(pad);
    BasePurchasableTooltip* shown = pad.Tooltip();
    ASSERT_NE(shown, nullptr);
    // Counted while the view is out. The same number at the end means that nothing was returned
    // and no second view was taken.
    const std::size_t parked = Parked(PoolKeys::PurchasableTooltip);
    Engine::Transform* panel = shown->Animation()->GetTransform();
    // Full size before the hide begins, so the same check at the end proves the scale was kept or
    // restored.
    ASSERT_EQ(panel->LocalScale().x, 1.0f);

    pad.trigger->Deactivate();
    host.RunFrames(2, 0.05f);  // inside the hide's delay
    pad.trigger->Activate();
    Settle();
    EXPECT_EQ(pad.Tooltip(), shown);
    EXPECT_EQ(Parked(PoolKeys::PurchasableTooltip), parked);
    EXPECT_EQ(panel->LocalScale().x, 1.0f);
    // And it still pays: the pad listens again.
    Wallet().SetGems(12);
    // The wallet holds exactly the price, 60 / 5 = 12. The pad dropped its subscription when the
    // hide began, so counting this purchase depends on the callback having subscribed it again.
    dynamic_cast<PurchasableTooltip*>(shown)->Button()->OnClick();
    EXPECT_EQ(pad.purchases, 1);
}

}  // namespace
}  // namespace TooltipTests
