// The offer popups opened through their service as the in-world offers open them: the ways to take
// an offer, what each take answers and what it leaves behind.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../LevelUp/LevelUpTestSupport.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Character/CharacterPreview.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/UI/Page/Shop/ShopPage.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/Offers/OfferPopups.h"
#include "Scripts/UI/Popup/Offers/OfferPopupsService.h"
#include "Scripts/UI/Popup/Offers/PremiumRoomPopup.h"
#include "Engine/Text/TextLabel.h"
#include "UIFramework/Control/BaseButton.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"

namespace {

using namespace Geartide;
using namespace Geartide::UI::Offers;
using LevelUpTests::ScriptedAds;

// Answers shop requests in place of the shipped page and opens nothing. It counts plain openings
// and keeps the currencies asked for in order, so a test can tell a buy sent to the shop from a
// buy that paid.
class ShopPages : public Tools::Service, public Shop::IShopPages {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    void OpenShop(Shop::ShopCategoryType) override { ++opened; }
    void OpenShopForCurrency(Currency currency) override { currencies.push_back(currency); }
    int opened = 0;
    std::vector<Currency> currencies;
};

// Runs each test on its own host with started services, then swaps adverts, shop and feature gate
// for doubles held as members. A test opens a popup through the service as a task, presses a
// button and reads the bool that the task leaves in `answer`. The warnings and errors gathered on
// the way fail the test in TearDown.
class OfferPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped templates, pools and controllers: a normal opening logs no warning.
        sink = Engine::Debug::AddSink([this](const Engine::LogEntry& entry) {
            // The sink is added before the services start, so their start-up warnings count too.
            // Plain log entries are dropped; everything else is kept for TearDown.
            if (entry.type != Engine::LogType::Log) logged.push_back(entry.message);
        });
        host.StartServices();
        auto* data = Tools::Services::Get<DataService>();
        // A fatal assertion here leaves SetUp and skips the test body, but gtest still runs
        // TearDown, so the sink is removed in that case as well.
        ASSERT_NE(data, nullptr);
        player = data->Player();
        core = data->Core();
        // Found by its interface, then cast to the concrete class whose Open methods the tests
        // call. The cast gives null if some other implementation answers.
        service = dynamic_cast<OfferPopupsService*>(Tools::Services::FindService<Core::Offers::IOfferPopups>());
        ASSERT_NE(service, nullptr) << "the services config starts the offer popups' service";
        // The running adverts service has to make room first, so that a lookup of AdsService finds
        // the scripted one registered under that type.
        if (Tools::Services::IsServiceRegistered<Ads::AdsService>()) Tools::Services::UnregisterService<Ads::AdsService>();
        Tools::Services::RegisterServiceAs<Ads::AdsService>(ads);
        // The shipped shop page's service would answer before the recording one.
        if (Tools::Services::IsServiceRegistered<UI::ShopPage::ShopPagesService>())
            Tools::Services::UnregisterService<UI::ShopPage::ShopPagesService>();
        Tools::Services::RegisterService(shop);
        // Gems may pay for offers here unless a test takes that back.
        if (Tools::Services::IsServiceRegistered<Triggers::TriggersService>())
            Tools::Services::UnregisterService<Triggers::TriggersService>();
        Tools::Services::RegisterService(features);
        // A test takes this back by clearing `features.unlocked` before it opens a popup.
        features.Unlock(BaseOfferPopup::GemsInOffersFeature);
    }

    void TearDown() override {
        // The sink's lambda holds `this`, so it must be gone before the fixture is destroyed.
        // ADD_FAILURE does not stop the loop, and every gathered message is reported.
        Engine::Debug::RemoveSink(sink);
        for (const std::string& message : logged) ADD_FAILURE() << "logged: " << message;
    }

    template <class TPopup>
    static TPopup* Shown() {
        // Existing is not enough: the popup must also be active in the scene and on top of the
        // others. Until then the result is null, which makes this usable as a wait condition.
        auto* popup = PopupManager::GetPopup<TPopup>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<TPopup>() ? popup : nullptr;
    }
    // Opens the bucks offer and waits for its show; the answer lands in `answer`.
    BucksOfferPopup* OpenBucks(const Core::Offers::BucksOfferParam& param) {
        // A value left by an earlier opening would satisfy WaitAnswer at once, so it is cleared
        // before the next task starts.
        answer.reset();
        task.emplace(Run(service->OpenBucks(param)));
        // Gives the popup up to 120 frames to show. A null result means it did not, and the
        // callers assert on it before touching a button.
        if (!host.RunUntil([] { return Shown<BucksOfferPopup>() != nullptr; }, 120)) return nullptr;
        return Shown<BucksOfferPopup>();
    }
    template <class TPopup>
    TPopup* Open(Engine::Task<bool> offer) {
        // Does the same as OpenBucks for whichever popup type the caller names. The caller makes
        // the offer's task, which is moved through Run into `task` so that it outlives this call.
        answer.reset();
        task.emplace(Run(std::move(offer)));
        if (!host.RunUntil([] { return Shown<TPopup>() != nullptr; }, 120)) return nullptr;
        return Shown<TPopup>();
    }
    // The popup's panel, which holds its preview.
    static Engine::Transform* PreviewContainer(const Engine::Component& popup) {
        return popup.GetTransform()->Find("Panel/Preview");
    }
    // Sets `answer` when the popup's task finishes and not before. An empty `answer` therefore
    // means the popup has not answered yet, while false means it was closed without the offer
    // being taken.
    Engine::Task<void> Run(Engine::Task<bool> offer) { answer = co_await std::move(offer); }
    // Returns false when no answer has come within 300 frames, so a popup that hangs fails the
    // test instead of blocking it.
    bool WaitAnswer() { return host.RunUntil([&] { return answer.has_value(); }, 300); }

    static Engine::Color PriceColor(const BucksOfferPopup& popup) {
        // Reads the first foreground text as the colour of the whole price. There must be at least
        // one, as front() on an empty list is undefined.
        return popup.PriceText()->ForegroundTexts().front()->Color();
    }
    static bool Visible(Brannock::UI::BaseButton* button) {
        // Looks at the button's own active flag and not at its parents, so it tells what the popup
        // chose to show. A null button counts as hidden.
        return button && button->GetSceneObject()->ActiveSelf();
    }
    static Core::Offers::BucksOfferParam Offer(bool hasFree, bool hasAds, int32_t gems = 5) {
        // Builds an offer of 500 bucks with a case as its type, priced at 5 gems unless the test
        // names another price.
        Core::Offers::BucksOfferParam param;
        param.HasFree = hasFree;
        param.HasAds = hasAds;
        param.Price = GameResource(gems, Currency::Gems);
        param.BucksOfferType = Core::Configs::BucksOffers::BucksOfferType::Case;
        param.Reward = 500;
        return param;
    }

    LevelUpTests::GameHost host;
    Data::PlayerDataManager* player = nullptr;
    Data::CoreDataManager* core = nullptr;
    OfferPopupsService* service = nullptr;
    ScriptedAds ads;
    ShopPages shop;
    TestSupport::FeatureGateDouble features;
    // Holds the offer in progress, since its coroutine has to stay alive while the host runs
    // frames. It is declared after the host and the doubles, so it is destroyed before them.
    std::optional<Engine::Task<void>> task;
    std::optional<bool> answer;
    // The handle returned by AddSink, needed again to remove the sink.
    int sink = 0;
    std::vector<std::string> logged;
};

// The offer also allows an advert and gems are unlocked, so the two hidden buttons show that a
// free take outranks both other ways to pay.
TEST_F(OfferPopupsTest, AFreeTakeShowsOnlyTheFreeButtonAndUsesTheFreeAttempt) {
    ASSERT_FALSE(core->IsFreeBucksOfferAttemptUsed());
    BucksOfferPopup* popup = OpenBucks(Offer(true, true));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Visible(popup->FreeButton()));
    EXPECT_FALSE(Visible(popup->BuyButton()));
    EXPECT_FALSE(Visible(popup->AdsButton()));
    EXPECT_EQ(popup->RewardText()->Value(), "<sprite name=\"Bucks\"> +500");
    // This reference turns false once the object is destroyed. That lets the test watch the case
    // disappear later without touching a dead pointer.
    Engine::Ref<Engine::SceneObject> preview(popup->Preview());
    ASSERT_TRUE(preview) << "the case over the panel";
    EXPECT_EQ(preview->GetTransform()->LocalScale(), glm::vec3(250));
    popup->FreeButton()->OnClick();
    ASSERT_TRUE(WaitAnswer());
    EXPECT_TRUE(*answer);
    // The take must be written to the core data, because that flag is what the first line of the
    // test found unset.
    EXPECT_TRUE(core->IsFreeBucksOfferAttemptUsed());
    ASSERT_TRUE(host.RunUntil([&] { return !preview; }, 120)) << "the case goes with the popup";
    EXPECT_TRUE(ads.placements.empty());
}

// Goes through three outcomes in two openings: an advert broken off, the same advert watched to
// its end, and an offer with no advert that is closed.
TEST_F(OfferPopupsTest, AnAdvertTakesTheOfferOnlyWhenWatchedAndClosingDeclines) {
    BucksOfferPopup* popup = OpenBucks(Offer(false, true));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Visible(popup->FreeButton()));
    ASSERT_TRUE(Visible(popup->AdsButton()));
    ads.watched = false;
    popup->AdsButton()->OnClick();
    // Nothing is expected to happen, so there is no event to wait for. The 30 frames give a wrong
    // close or answer time to appear.
    host.RunFrames(30);
    EXPECT_FALSE(answer.has_value()) << "an advert not watched leaves the popup open";
    // The request is recorded even though the advert was not watched, so the list holds one entry
    // at this point.
    ASSERT_EQ(ads.placements, std::vector{Ads::RewardAdsPlacement::dynamic_offer_money});
    ads.watched = true;
    popup->AdsButton()->OnClick();
    ASSERT_TRUE(WaitAnswer());
    EXPECT_TRUE(*answer);
    // An advert must not use up the free attempt; the two ways to take the offer are counted
    // apart.
    EXPECT_FALSE(core->IsFreeBucksOfferAttemptUsed());

    popup = OpenBucks(Offer(false, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Visible(popup->AdsButton()));
    // Going back ends the task with false, the same answer as a buy that the player cannot afford.
    popup->BackPressed();
    ASSERT_TRUE(WaitAnswer());
    EXPECT_FALSE(*answer);
}

TEST_F(OfferPopupsTest, APriceShortOfGemsIsRedAndItsBuyOpensTheShopOnThatCurrency) {
    const int32_t gems = player->GetQuantity(Currency::Gems);
    // One gem more than the player owns is too dear whatever the starting balance is: with 0 gems
    // the price is 1, with 10 it is 11.
    BucksOfferPopup* popup = OpenBucks(Offer(false, false, gems + 1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PriceText()->Value(), "<sprite name=\"Gems\"> " + std::to_string(gems + 1));
    EXPECT_EQ(PriceColor(*popup), Engine::Color(1, 0, 0, 1));
    popup->BuyButton()->OnClick();
    // The popup does not stay open behind the shop. It closes and answers false, so whoever opened
    // the offer sees it as declined.
    ASSERT_TRUE(WaitAnswer());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(shop.currencies, std::vector{Currency::Gems});
    // The balance must be untouched: a short purse may not be partly spent.
    EXPECT_EQ(player->GetQuantity(Currency::Gems), gems);
}

TEST_F(OfferPopupsTest, ABuyWithEnoughGemsSpendsThePriceAndTakesTheOffer) {
    player->Receive(20, Currency::Gems, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
    // Read after the grant, so the expected balance below is this figure less the price of 5 and
    // does not depend on what a new player starts with.
    const int32_t gems = player->GetQuantity(Currency::Gems);
    BucksOfferPopup* popup = OpenBucks(Offer(false, false, 5));
    ASSERT_NE(popup, nullptr);
    // White marks a price the player can pay, against the red of the test before.
    EXPECT_EQ(PriceColor(*popup), Engine::Color(1, 1, 1, 1));
    popup->BuyButton()->OnClick();
    ASSERT_TRUE(WaitAnswer());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(player->GetQuantity(Currency::Gems), gems - 5);
    EXPECT_TRUE(shop.currencies.empty());
}

TEST_F(OfferPopupsTest, WithoutGemsInOffersTheBuyButtonIsHiddenAndItsClickBuysNothing) {
    // Takes back the unlock from SetUp. It has to happen before the popup opens, as the buttons
    // are checked right after the show.
    features.unlocked.clear();
    player->Receive(20, Currency::Gems, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
    const int32_t gems = player->GetQuantity(Currency::Gems);
    BucksOfferPopup* popup = OpenBucks(Offer(false, false, 5));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Visible(popup->BuyButton()));
    EXPECT_FALSE(Visible(popup->AdsButton()));
    EXPECT_FALSE(Visible(popup->FreeButton())) << "no way to take it: only closing";
    // The click is sent to the hidden button on purpose. The player has gems enough, so hiding
    // alone is not what the test relies on: the click itself must spend nothing and ask for no
    // shop.
    popup->BuyButton()->OnClick();
    host.RunFrames(30);
    EXPECT_FALSE(answer.has_value()) << "the popup stays open";
    EXPECT_EQ(player->GetQuantity(Currency::Gems), gems);
    EXPECT_TRUE(shop.currencies.empty());
    popup->BackPressed();
    ASSERT_TRUE(WaitAnswer());
    EXPECT_FALSE(*answer);
}

// Runs both advert outcomes on one fixture. Unlike the bucks offer, this popup closes and answers
// even when the advert was not watched; just the answer differs.
TEST_F(OfferPopupsTest, ThePremiumRoomIsTakenOnlyForAWatchedAdvertAndShowsThePremiumTipsBonus) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        ads.watched = watched;
        // Placements pile up across rounds, so they are cleared to let the check below expect
        // exactly one request per round.
        ads.placements.clear();
        answer.reset();
        task.emplace(Run(service->OpenPremiumRoom()));
        ASSERT_TRUE(host.RunUntil([] { return Shown<PremiumRoomPopup>() != nullptr; }, 120));
        PremiumRoomPopup* popup = Shown<PremiumRoomPopup>();
        // The shipped tiers: top-grade tips 8 for the premium decor over 4 for the first.
        EXPECT_EQ(popup->RewardText()->Value(), "<sprite name=\"Bucks\"> +100%");
        // The button is called free, yet here it starts an advert: its placement is recorded and
        // its outcome becomes the answer.
        popup->FreeButton()->OnClick();
        ASSERT_TRUE(WaitAnswer());
        EXPECT_EQ(*answer, watched) << "closed either way";
        EXPECT_EQ(ads.placements, std::vector{Ads::RewardAdsPlacement::decor_premium});
    }
}

TEST_F(OfferPopupsTest, TheSpeedUpOfferShowsThePlayerRidingTheOfferedVehicleUntilItHides) {
    Core::Offers::VehicleOfferParam param;
    param.HasAds = true;
    param.Price = GameResource(5, Currency::Gems);
    // A duration of 90 is shown as 1 M because the part minute is dropped, and a speed bonus of
    // 50.0 is shown as the whole percent +50%.
    param.VehicleConfig.FromJson({{"_type", "Scooter"}, {"_speedBonus", 50.0}, {"_duration", 90}});
    SpeedUpPopup* popup = Open<SpeedUpPopup>(service->OpenSpeedUp(param));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TimerText()->Value(), "1 M");
    EXPECT_EQ(popup->SpeedBonusText()->Value(), "+50%");

    // Held by reference because the preview is destroyed with the popup, which the end of the test
    // waits to see.
    Engine::Ref<CharacterPreview> preview(popup->Preview());
    ASSERT_TRUE(preview) << "made while the popup preloads";
    ASSERT_NE(preview->SkinView(), nullptr) << "in the player's current skin";
    ASSERT_NE(preview->SkinAnimator(), nullptr);
    Engine::Transform& placed = *preview->GetTransform();
    // The placement matters as a whole: under the popup's panel, on the popup's layer, at the
    // given scale and offset.
    EXPECT_EQ(placed.Parent(), PreviewContainer(*popup));
    EXPECT_EQ(preview->GetSceneObject()->Layer(), popup->GetSceneObject()->Layer());
    EXPECT_EQ(placed.LocalScale(), glm::vec3(250));
    EXPECT_EQ(placed.LocalPosition(), glm::vec3(0, 0, -350));
    const glm::quat expected = glm::quat(glm::radians(glm::vec3(0, -140, 0)));
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 1e-4 lets them differ by about
    // 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(placed.Rotation(), expected)), 1.0f, 1e-4f) << "the world rotation";

    // Shown: only the scooter, the rider and the vehicle in their ride.
    const std::vector<std::pair<std::string, bool>> views{
        {"Unicycle", false}, {"Scooter", true}, {"RollerSkates", false}, {"Skateboard", false}, {"DinoToy", false}};
    // Checks the hidden vehicles too, so a view left on beside the scooter fails under its own
    // name.
    for (const auto& [name, shown] : views) {
        Engine::Transform* view = placed.Find("Vehicles/" + name);
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(view->GetSceneObject()->ActiveSelf(), shown) << name;
    }
    Engine::Transform* vehicles = placed.Find("Vehicles");
    // The animator sits on the parent of all the vehicle views and is separate from the rider's,
    // so both states are checked.
    auto* vehicleAnimator = vehicles->GetSceneObject()->GetComponent<Engine::Animator>();
    ASSERT_NE(vehicleAnimator, nullptr);
    // The state names are read after two frames, which lets the animators enter the state they
    // were told to play.
    host.RunFrames(2);
    EXPECT_EQ(preview->SkinAnimator()->CurrentStateName(), "Ride");
    EXPECT_EQ(vehicleAnimator->CurrentStateName(), "Ride");

    popup->BackPressed();
    ASSERT_TRUE(WaitAnswer());
    EXPECT_FALSE(*answer);
    ASSERT_TRUE(host.RunUntil([&] { return !preview; }, 120)) << "the preview goes with the popup";
}

// Opens and closes the offer twice, so the second round shows the popup working after a visitor
// has already been through the pool.
TEST_F(OfferPopupsTest, TheVipOfferShowsAPooledVisitorInItsMoneyPoseAndReturnsItToThePool) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    ASSERT_NE(configs, nullptr);
    const auto skins = configs->Get<SkinsConfig>();
    ASSERT_NE(skins, nullptr);
    using Core::Configs::Visitors::VisitorType;
    Core::Offers::VisitorOfferParam param;
    param.HasAds = true;
    param.Price = GameResource(10, Currency::Gems);
    param.VisitorType = VisitorType::VIPVisitor;
    // Taken from the shipped config instead of a fixed id, so the test follows the config when its
    // skins change.
    param.SkinId = skins->GetVisitorSkin(VisitorType::VIPVisitor);
    auto& pool = Brannock::ObjectPool::CorePool::Instance();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        VipClientPopup* popup = Open<VipClientPopup>(service->OpenVipClient(param));
        ASSERT_NE(popup, nullptr);
        // This reference should stay valid after the popup closes, the opposite of the scooter's
        // preview: the visitor is handed back, not destroyed.
        Engine::Ref<AgentActor> visitor(popup->Preview());
        ASSERT_TRUE(visitor) << "taken from the core pool while the popup preloads";
        EXPECT_EQ(visitor->GetTransform()->Parent(), PreviewContainer(*popup));
        EXPECT_EQ(visitor->GetSceneObject()->Layer(), popup->GetSceneObject()->Layer());
        EXPECT_EQ(visitor->ViewId, param.SkinId);
        ASSERT_NE(visitor->SkinView(), nullptr);
        ASSERT_TRUE(visitor->Animator);
        host.RunFrames(2);
        EXPECT_EQ(visitor->Animator->CurrentStateName(), "VIP_money");

        popup->BackPressed();
        ASSERT_TRUE(WaitAnswer());
        EXPECT_FALSE(*answer);
        // True when the pool's queue holds the very scene object the popup showed. It is false
        // when the visitor was destroyed, when there is no queue under that key, or when the queue
        // holds just other visitors.
        const auto parked = [&] {
            const auto* queue = pool.PooledObjects("VIPVisitorActor");
            return visitor && queue && std::any_of(queue->begin(), queue->end(), [&](const auto& item) {
                       return item.Get() && item->GetSceneObject() == visitor->GetSceneObject();
                   });
        };
        ASSERT_TRUE(host.RunUntil(parked, 120)) << "parked in the core pool again, not destroyed";
        // Checked after parking, so the next user of this visitor does not start in the pose left
        // by the offer.
        EXPECT_EQ(visitor->Animator->GetInteger(AgentActor::QueueIdleId), -1) << "the idle pose is off";
    }
}

// Builds small configs in place of the shipped ones, so the formula is checked apart from the
// game's own figures.
TEST(PremiumRoomPopupBonus, IsThePremiumTopGradeTipsOverTheFirstTiersInWholePercent) {
    // Makes three tiers whose top grade carries the given tips. The middle tier's 99 and the lower
    // grades' 1 are decoys: reading either of them would change the results below.
    auto tiers = [](int32_t premium, int32_t first) {
        auto tier = [](int32_t tips) {
            nlohmann::json grade{{"_tipsAmount", 1}};
            return nlohmann::json{{"_grade0", grade}, {"_grade1", grade}, {"_grade2", {{"_tipsAmount", tips}}}};
        };
        Core::Configs::Markers::MarkerConfigs configs;
        configs.FromJson({{"_decorTierConfigs", {tier(first), tier(99), tier(premium)}}});
        return PremiumRoomPopup::TipsBonusPercent(&configs);
    };
    // Works out as 30 / 20 = 1.5, less 1, in percent: 50. Equal tips give 1 - 1 and so 0.
    EXPECT_EQ(tiers(30, 20), 50);
    EXPECT_EQ(tiers(20, 20), 0);
    EXPECT_EQ(tiers(25, 20), 25);
    EXPECT_EQ(tiers(21, 20), 5) << "the quotient is cut, not rounded";
    // A quotient of 0 less 1 is -100 percent, so the division by zero is avoided but the result is
    // negative.
    EXPECT_EQ(tiers(30, 0), -100) << "a first tier without tips gives a quotient of 0";
    EXPECT_EQ(PremiumRoomPopup::TipsBonusPercent(nullptr), 0);
}

// Whole minutes are taken and hours dropped: 90 seconds are 1 minute, 300 are 5, and 3600 are 60
// minutes, which wrap to 0.
TEST(SpeedUpPopupTimer, ShowsTheMinutesWithinTheHour) {
    EXPECT_EQ(SpeedUpPopup::TimerValue(90), "1 M");
    EXPECT_EQ(SpeedUpPopup::TimerValue(3600), "0 M");
    EXPECT_EQ(SpeedUpPopup::TimerValue(300), "5 M");
}

}  // namespace
