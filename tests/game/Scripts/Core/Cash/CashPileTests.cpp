// Payments thrown onto cash piles in bundles, flown to the player and credited as they land.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Text/TextLabel.h"
#include "Native/Vibrator.h"
#include "Scripts/Core/Cash/RegistrationTableCashContainer.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "UIFramework/Element/Image.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"
#include "VibrationFeedback/Vibrator.h"
#include "game/Scripts/Core/Cash/CashTestSupport.h"

namespace CashTests {
namespace {

using Geartide::CashContainer;
using Geartide::CashView;
using Geartide::Currency;
using Geartide::GameResource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ten units away from the drop points along z, so a bundle still at the payer cannot be mistaken
// for one lying on the pile.
constexpr glm::vec3 Payer{0, 0, 10};

// Keeps the order of the pile's own list, so the expectations check the order of the bundles as
// well as their sizes.
std::vector<int32_t> Amounts(const CashContainer& pile) {
    std::vector<int32_t> amounts;
    for (CashView* view : pile.CashViews()) amounts.push_back(view->Resource().Amount());
    return amounts;
}

// Two clocks matter in these tests. EngineFrames moves the throws onto the pile and the counter on
// its display, while WorldFrames moves the flights to the player. Running the wrong one leaves the
// bundles where they are.
class CashPileTest : public CashTest {
protected:
    // A pile at the origin with three drop points one unit apart along x, its bundles under a
    // container of its own.
    template <class Pile>
    Pile* AddPile() {
        // The pile gets its drop points, its container and any display before it joins the world.
        // Joining is asynchronous, so the host runs until it is done and the caller receives a
        // pile ready for use.
        auto* root = Engine::SceneObject::Create("Pile");
        auto* pile = root->AddComponent<Pile>();
        std::vector<Engine::Transform*> points;
        for (int i = 0; i < 3; ++i) {
            auto* point = Engine::SceneObject::Create("Point " + std::to_string(i), root->GetTransform());
            point->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
            points.push_back(point->GetTransform());
        }
        pile->SetDropPoints(points);
        pile->SetCurrencyContainer(Engine::SceneObject::Create("Cash", root->GetTransform())->GetTransform());
        // With a plain if, every pile type would need the progress setters. Here the branch is
        // dropped for other types, and then image and text keep whatever they held before.
        if constexpr (std::is_same_v<Pile, Geartide::RegistrationTableCashContainer>) {
            image = Engine::SceneObject::Create("Fill", root->GetTransform())->AddComponent<Brannock::UI::Image>();
            text = Engine::SceneObject::Create("Text", root->GetTransform())->AddComponent<Engine::TextLabel>();
            pile->SetProgressImage(image);
            pile->SetProgressText(text);
        }
        auto added = world.AddActor(pile);
        host.RunUntil([&] { return added.IsCompleted(); }, 10);
        added.Result();
        return pile;
    }
    Geartide::RegistrationTableCashContainer* AddReceptionPile() {
        return AddPile<Geartide::RegistrationTableCashContainer>();
    }

    // The player walks into the pile and stands there for a physics step.
    Engine::Collider* Enter(CashContainer* pile, const glm::vec3& at = {0, 0, 3}) {
        // Calls the trigger handlers directly. It is the stay call that sends the cash: bundles
        // dropped after this wait on the pile until the next OnTriggerStay. The returned collider
        // is the one to pass to later stay and exit calls.
        Engine::Collider* zone = MakeCollectionZone(at);
        pile->OnTriggerEnter(*zone);
        pile->OnTriggerStay(*zone);
        return zone;
    }

    // Both belong to the reception pile added last and are null until there is one.
    Brannock::UI::Image* image = nullptr;
    Engine::TextLabel* text = nullptr;
};

TEST_F(CashPileTest, APaymentIsSplitIntoBundlesStackedLayerByLayerOnTheDropPoints) {
    auto* pile = AddReceptionPile();
    pile->DropMoney(Payer, GameResource(0, Currency::Bucks));
    EXPECT_THAT(pile->CashViews(), IsEmpty()) << "nothing to throw";

    // A bundle holds at most ten, so 25 becomes two full bundles and a rest of five.
    pile->DropMoney(Payer, GameResource(25, Currency::Bucks));
    EXPECT_THAT(Amounts(*pile), ElementsAre(10, 10, 5));
    // Read before any frame runs, while the bundle is still where its throw begins.
    const glm::vec3 start = pile->CashViews()[0]->Transform()->Position();
    EXPECT_NEAR(glm::distance(start, Payer + glm::vec3(0, 1, 0)), 0, 1e-4f) << "thrown from above the payer";

    // The new payment gets a bundle of its own and does not fill up the earlier five.
    pile->DropMoney(Payer, GameResource(3, Currency::Bucks));
    EXPECT_THAT(Amounts(*pile), ElementsAre(10, 10, 5, 3));
    EngineFrames(30);  // the throws run on the engine's time
    // Three points make a layer. The fourth bundle has index 3, so it returns to point 0 (3 % 3)
    // in layer 1 (3 / 3), which lies 0.2 higher.
    const std::vector<glm::vec3> expected{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0.2f, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 at = pile->CashViews()[i]->Transform()->Position();
        EXPECT_NEAR(glm::distance(at, expected[i]), 0, 1e-4f);
        EXPECT_NEAR(pile->CashViews()[i]->Transform()->LocalScale().x, 1, 1e-4f) << "popped back to full size";
    }
}

TEST_F(CashPileTest, CollectingFliesEveryBundleToThePlayerAndCreditsItWhenItLandsOnWorldTime) {
    auto* pile = AddReceptionPile();
    int sends = 0;
    // The event belongs to the class and not to one pile, so the subscription must end with the
    // test. It refers to a local counter.
    Engine::ScopedSubscription counting = CashContainer::SendCash().Subscribe([&] { ++sends; });
    // One entry per credit: three bundles give three separate credits, not a single one of 25.
    std::vector<Geartide::Analytics::GamePlacement> placements;
    data.Player()->CurrencyReceived.Subscribe(
        [&](const Geartide::Data::CurrencyTransactionInfo& info) { placements.push_back(info.GamePlacement); });
    pile->DropMoney(Payer, GameResource(25, Currency::Bucks));
    EngineFrames(30);
    // Copied before the player enters, because sending empties the pile's list and the bundles are
    // examined again at the end.
    std::vector<CashView*> bundles = pile->CashViews();

    Engine::Collider* zone = Enter(pile);
    EXPECT_THAT(pile->CashViews(), IsEmpty()) << "every bundle is on its way";
    EXPECT_EQ(sends, 1);
    pile->OnTriggerStay(*zone);
    EXPECT_EQ(sends, 1) << "an empty pile sends nothing";

    EngineFrames(100);
    EXPECT_EQ(Bucks(), 0) << "the flights wait for world time";
    WorldFrames(100);
    EXPECT_EQ(Bucks(), 25);
    EXPECT_THAT(placements, ElementsAre(Geartide::Analytics::GamePlacement::RegistrationTable,
                                        Geartide::Analytics::GamePlacement::RegistrationTable,
                                        Geartide::Analytics::GamePlacement::RegistrationTable));
    // A newly built manager shows 25 only if the credit was saved and not just kept in the running
    // one.
    Geartide::Data::PlayerDataManager saved;
    EXPECT_EQ(saved.Bucks(), 25) << "credited to the saved wallet";
    for (CashView* bundle : bundles) {
        EXPECT_FALSE(bundle->GetSceneObject()->ActiveSelf()) << "back in the pool";
        // The scale is back at 1, so the next user of a pooled bundle gets it at full size.
        EXPECT_NEAR(bundle->Transform()->LocalScale().x, 1, 1e-5f);
    }
}

TEST_F(CashPileTest, TheIncomeFactorRaisesWhatIsDroppedAndWhatTheWalletGets) {
    struct Case {
        const char* pile;
        float incomeFactor;
        float tipsBonus;
        int32_t paid;
        int32_t credited;
    };
    // The tips bonus counts for vending but not for reception: 25 with a bonus of 0.5 stays 25 at
    // reception, while 3 with 0.25 is credited as 4 at vending. The income factor applies to both,
    // and fractions are rounded up, so 25 times 1.5 is 37.5 and becomes 38.
    const Case cases[] = {
        {"reception", 1.0f, 0.5f, 25, 25},
        {"reception", 1.1f, 0, 10, 11},  // rounded up in single precision: not 12
        {"reception", 1.5f, 0, 25, 38},
        {"vending", 1.0f, 0, 7, 7},
        {"vending", 1.5f, 0.1f, 10, 17},  // 10 + a bonus of 1, times 1.5, rounded up
        {"vending", 1.0f, 0.25f, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pile) + " " + std::to_string(c.incomeFactor) + " " + std::to_string(c.paid));
        Geartide::MainCharacterController* player = AddPlayer(c.incomeFactor, c.tipsBonus);
        // The two branches have different pointer types. Casting one to the base lets the other
        // convert to it.
        CashContainer* pile = std::string(c.pile) == "reception" ? static_cast<CashContainer*>(AddReceptionPile())
                                                                 : AddPile<Geartide::VendingCashContainer>();
        // The wallet keeps its money from one case to the next, so only the difference is
        // compared.
        const int32_t before = Bucks();
        std::vector<std::pair<int32_t, int32_t>> reported;
        // The handler refers to locals of this pass, so the subscription has to end with it. The
        // event carries both the payment as offered and the raised amount laid down.
        Engine::ScopedSubscription report = CashContainer::MoneyDropped().Subscribe(
            [&](CashContainer* from, const GameResource& offered, int32_t laid) {
                EXPECT_EQ(from, pile);
                reported.emplace_back(offered.Amount(), laid);
            });
        pile->DropMoney(Payer, GameResource(c.paid, Currency::Bucks));
        // The raise is already in the bundles when they are dropped and is not added on landing.
        int32_t dropped = 0;
        for (int32_t amount : Amounts(*pile)) dropped += amount;
        EXPECT_EQ(dropped, c.credited);
        EXPECT_THAT(reported, ElementsAre(std::pair(c.paid, c.credited)));
        Enter(pile);
        WorldFrames(100);
        EXPECT_EQ(Bucks() - before, c.credited);
        // Pile and player are removed, so the next case runs with its own factors alone.
        world.RemoveActor(pile);
        player->Dispose();
    }
}

TEST_F(CashPileTest, TheReceptionPileCountsUpToItsCapAndRefusesMoreUntilCollected) {
    auto* pile = AddReceptionPile();
    EXPECT_EQ(text->Text(), "0/30");
    pile->DropMoney(Payer, GameResource(25, Currency::Bucks));
    EXPECT_EQ(pile->Amount(), 25);
    // The display counts up over several frames, whereas Amount() changes at once.
    EngineFrames(20);
    EXPECT_EQ(text->Text(), "25/30");
    EXPECT_NEAR(image->FillAmount(), 25.0f / 30, 1e-5f);

    std::vector<int32_t> laid;
    Engine::ScopedSubscription report = CashContainer::MoneyDropped().Subscribe(
        [&](CashContainer*, const GameResource&, int32_t amount) { laid.push_back(amount); });
    // At 25 the pile is still below its cap of 30, so the whole 10 is accepted and it reaches 35.
    // The next payment finds it over the cap and is refused.
    pile->DropMoney(Payer, GameResource(10, Currency::Bucks));
    EXPECT_EQ(pile->Amount(), 35) << "the payment that crosses the cap is dropped whole";
    pile->DropMoney(Payer, GameResource(5, Currency::Bucks));
    EXPECT_EQ(pile->Amount(), 35);
    EXPECT_THAT(Amounts(*pile), ElementsAre(10, 10, 5, 10)) << "a full pile drops nothing";
    EXPECT_THAT(laid, ElementsAre(10, 0)) << "and reports the discard";

    Enter(pile);
    // The amount drops to zero as soon as the bundles are sent, well before they land and are
    // credited.
    EXPECT_EQ(pile->Amount(), 0);
    EngineFrames(5);
    // stoi stops at the slash, so it reads just the number shown before "/30". After five frames
    // that number must lie strictly between the end points.
    const int shown = std::stoi(text->Text());
    EXPECT_GT(shown, 0) << "the text counts down";
    EXPECT_LT(shown, 35);
    EngineFrames(15);
    EXPECT_EQ(text->Text(), "0/30");
    EXPECT_NEAR(image->FillAmount(), 0, 1e-5f);
    WorldFrames(100);
    EXPECT_EQ(Bucks(), 35);

    pile->DropMoney(Payer, GameResource(5, Currency::Bucks));
    EXPECT_EQ(pile->Amount(), 0) << "the player still stands in it: not counted";
}

TEST_F(CashPileTest, WhileThePlayerStandsInThePilePaymentsFlyStraightToHimUncounted) {
    auto* pile = AddReceptionPile();
    Engine::Collider* zone = Enter(pile);
    pile->DropMoney(Payer, GameResource(12, Currency::Bucks));
    EXPECT_EQ(pile->Amount(), 0);
    // Long enough for a throw to finish, so bundles still above the payer prove that none was
    // started. The 12 makes two bundles, of 10 and 2.
    EngineFrames(30);
    ASSERT_EQ(pile->CashViews().size(), 2u);
    EXPECT_NEAR(glm::distance(pile->CashViews()[0]->Transform()->Position(), Payer + glm::vec3(0, 1, 0)), 0, 1e-4f)
        << "not thrown";

    pile->OnTriggerStay(*zone);
    WorldFrames(100);
    EXPECT_EQ(Bucks(), 12);

    // Once he has left, payments lie on the pile again.
    pile->OnTriggerExit(*zone);
    pile->DropMoney(Payer, GameResource(4, Currency::Bucks));
    EXPECT_EQ(pile->Amount(), 4);
    // After the exit a stay call sends nothing, even with the collider that collected before, so
    // the bundle remains.
    pile->OnTriggerStay(*zone);
    EXPECT_EQ(pile->CashViews().size(), 1u);

    // A collider without the collection zone is nobody.
    auto* stranger = Engine::SceneObject::Create("Stranger")->AddComponent<Engine::SphereCollider>();
    pile->OnTriggerEnter(*stranger);
    pile->OnTriggerStay(*stranger);
    EXPECT_FALSE(pile->IsPlayerStayInContainer());
    EXPECT_EQ(pile->CashViews().size(), 1u);
}

TEST_F(CashPileTest, FartherBundlesStartTheirFlightLater) {
    auto* pile = AddReceptionPile();
    // Three full bundles, one on each drop point, so they differ only in their distance along x.
    pile->DropMoney(Payer, GameResource(30, Currency::Bucks));
    EngineFrames(30);
    std::vector<CashView*> bundles = pile->CashViews();  // at x = 0, 1 and 2
    // From x = -1 the bundle at 2 is two units farther than the one at 0: 0.1 s later.
    Enter(pile, {-1, 0, 0});
    // Enough frames for the nearest bundle to leave its place, yet few enough that the farthest
    // has not started. Changing the number can break either check.
    WorldFrames(3);
    EXPECT_GT(glm::distance(bundles[0]->Transform()->Position(), glm::vec3(0, 0, 0)), 0.01f);
    EXPECT_NEAR(glm::distance(bundles[2]->Transform()->Position(), glm::vec3(2, 0, 0)), 0, 1e-5f);
}

TEST_F(CashPileTest, SendingCashIsFeltAsAMediumImpact) {
    Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
    world.AddSystem<Geartide::Core::Systems::VibrationSystem>();
    auto* pile = AddReceptionPile();
    // The records may hold entries from earlier, so the test compares counts and does not expect
    // an empty list.
    const std::size_t before = Native::Vibrator::Get().Records().size();
    Enter(pile);
    EXPECT_EQ(Native::Vibrator::Get().Records().size(), before) << "nothing to send";
    pile->DropMoney(Payer, GameResource(5, Currency::Bucks));
    host.RunFrames(1);
    // The player entered above, when the pile was empty, so a stay call is enough to send the new
    // bundle.
    pile->OnTriggerStay(*MakeCollectionZone({0, 0, 0}));
    ASSERT_EQ(Native::Vibrator::Get().Records().size(), before + 1);
    // The records are compared as a whole, so the kind and every number have to match.
    const Native::VibrationRecord medium{Native::VibrationRecord::Kind::Effect, {0, 40}, {0, 120}, -1};
    EXPECT_EQ(Native::Vibrator::Get().Records().back(), medium);
}

}  // namespace
}  // namespace CashTests
