// Purchase, repair and premium pads worked by the player character and a test worker through the
// detectors and the job loop.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "Scripts/Core/Jobs/JobSystem.h"
#include "Scripts/Core/Jobs/TriggerUnit.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Markers/Repair/IPremiumRoomOffer.h"
#include "Scripts/Core/Markers/Repair/PremiumMarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Stats/StatModifiers.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Triggers/MarkerTrigger.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "game/Scripts/Core/Character/PlayerTestSupport.h"
#include "game/Scripts/Core/Jobs/JobTestSupport.h"
#include "game/Scripts/Core/Markers/MarkerTestSupport.h"

namespace MarkerTests {
namespace {

using Geartide::Currency;
using Geartide::GameResource;
using Geartide::PurchasableMarkerActor;

// Id that ServeConfigs hands to ServeConfig beside the name "MarkerConfigs", so the pads under
// test get their prices from MarkersJson.
constexpr const char* kMarkerConfigs = "c0000000000000000000000000000010";
// Frame counts expected below hold for this step. At 1/60 s a price of 100 is paid 2 bucks a frame
// and a price of 50 is paid 1 a frame, so another step length would shift them.
constexpr float kFrame = 1.0f / 60;

// A braced list whose elements are all pairs starting with a string becomes a JSON object, so this
// yields one price entry with two fields.
nlohmann::json Price(const char* currency, int amount) { return {{"_currency", currency}, {"_amount", amount}}; }

// Pad_Bay: 100 bucks, then 50 bucks with 2 car parts.
nlohmann::json MarkersJson() {
    // Position in the array sets the level, counted from 1: AddPad(1) is charged the first entry
    // and AddPad(2) the second.
    nlohmann::json levels = nlohmann::json::array({{{"_prices", {Price("Bucks", 100)}}},
                                                   {{"_prices", {Price("Bucks", 50), Price("CarPart", 2)}}}});
    // The dictionary is a list of Key/Value objects. The key must equal the id AddPad passes to
    // SetId, or the pad finds no prices.
    return {{"_markersConfig",
             {{"_dictionary", {{{"Key", "Pad_Bay"}, {"Value", {{"_id", "Pad_Bay"}, {"_levels", levels}}}}}}}}};
}

// Fixture that drives pads without physics. Enter and Exit call a pad's detector by hand, Step
// runs the detectors, the job loop and the host for one frame, and the tests then compare the
// wallet, the stored payment, the label and the shared triggered counter.
class PadTest : public CharacterTests::PlayerTest {
protected:
    // The base configs are served first, as the player is built from them; the pad prices are
    // added beside them.
    void ServeConfigs() override {
        PlayerTest::ServeConfigs();
        ServeConfig(kMarkerConfigs, "MarkerConfigs", MarkersJson(), true);
    }
    // The base call has to come first, because the world, the player and the data used here are
    // inherited. The detector and job systems are kept as pointers so that Step can update them in
    // a fixed order.
    void SetUp() override {
        PlayerTest::SetUp();
        Geartide::Tools::Services::RegisterService(features);
        detectors = world.AddSystem<Geartide::DetectorSystem>();
        jobs = world.AddSystem<Geartide::JobSystem>();
        shots = world.AddSystem<Geartide::Core::Systems::CameraSystem::CameraWorkSystem>();
        // The player stands in pads with his body and repairs with the reach on his child.
        auto* root = player->GetSceneObject();
        root->AddComponent<Geartide::TriggerDetector>();
        root->AddComponent<Engine::SphereCollider>();
        // Both colliders of the player, the body here and the reach below, name the same unit, so
        // whichever one enters a pad stands for the same character.
        root->AddComponent<Geartide::TriggerUnit>()->SetUnit(player);
        // Reach() finds this object as the last child of the player's root, so anything parented
        // to the root after it would be picked up instead.
        auto* reach = Engine::SceneObject::Create("RepairRange", root->GetTransform());
        reach->AddComponent<Geartide::RepairTriggerDetector>();
        reach->AddComponent<Engine::SphereCollider>();
        reach->AddComponent<Geartide::TriggerUnit>()->SetUnit(player);
        stick = Engine::SceneObject::Create("Stick")->AddComponent<Geartide::Stick>();
        player->Init(stick);
        // The key must match the one that AddPad, Stored and SetupBoxLevel use, since payments are
        // stored per bay and level.
        data.Core()->GetData<Geartide::Data::BoxData>("Bay 1");
    }
    // The world is emptied here, while features and the other members of the fixture still exist;
    // they are destroyed before the inherited world is.
    void TearDown() override { world.Dispose(); }

    // Builds a shown pad for "Bay 1" at the given level, counted from 1. Id, label, tooltip zone
    // and trigger are set before SetupData, and the pad joins the world with its data in place. A
    // second call for the same level makes a new pad that picks up whatever payment is stored,
    // which is how the tests play a restart.
    PurchasableMarkerActor* AddPad(int level) {
        auto* o = Engine::SceneObject::Create("Pad");
        auto* pad = o->AddComponent<PurchasableMarkerActor>();
        pad->SetId("Pad_Bay");
        // Made from a template because the label's list of texts is a reference to its child by
        // name, and instantiating the template ties the two together.
        const nlohmann::json label{
            {"name", "Label"},
            {"components", {{{"type", "MultiText"}, {"fields", {{"_foregroundTexts", {{{"ref", "Face"}, {"component", "TextLabel"}}}}}}}}},
            {"children", {{{"name", "Face"}, {"components", {{{"type", "TextLabel"}}}}}}}};
        auto* text = Engine::Template::FromJson(label).Instantiate();
        // Label() searches the pad's children, so the text has to hang under the pad to be found.
        text->GetTransform()->SetParent(o->GetTransform());
        pad->SetPriceText(text->GetComponent<Geartide::MultiText>());
        pad->SetTooltipTrigger(Engine::SceneObject::Create("Zone", o->GetTransform())
                                   ->AddComponent<Geartide::Core::Tooltips::TooltipTrigger>());
        auto* volume = Engine::SceneObject::Create("Volume", o->GetTransform());
        // The volume gets no collider: entries are reported by calling the detector directly, and
        // Enter and Exit use the trigger at index 0.
        pad->SetTriggers({volume->AddComponent<Geartide::TriggerDetector>()});
        pad->SetupData("Bay 1", level);
        auto added = world.AddActor(pad);
        EXPECT_TRUE(Finish(added));
        pad->ShowAnimated().Forget();
        // All pads of a test add to one counter. A test that buys twice must set it back to 0 in
        // between.
        pad->Triggered.Subscribe([this](Geartide::MarkerActor*) { ++triggered; });
        return pad;
    }
    // Takes the collider from the component's own object and dereferences it unchecked, so the
    // object must have one. For the player this is the body sphere, not the repair reach on his
    // child.
    static Engine::Collider& Body(Engine::Component* c) { return *c->GetComponent<Engine::Collider>(); }
    // Only reports the contact. The pad reacts in the next Step, when the detectors and then the
    // job loop are updated.
    void Enter(Geartide::JobActor* pad) { pad->Triggers()[0].Get()->OnTriggerEnter(Body(player)); }
    void Exit(Geartide::JobActor* pad) { pad->Triggers()[0].Get()->OnTriggerExit(Body(player)); }
    // Detectors run before jobs, so a player who has just entered pays in the very same frame:
    // Enter and Step(10) take ten shares, not nine.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            detectors->ManualUpdate(kFrame);
            jobs->ManualUpdate(kFrame);
            host->RunFrames(1, kFrame);
        }
    }
    // Frames until the pad is bought; the frame it was bought on, or 0.
    int StepUntilBought(int maxFrames) {
        // The counter is not cleared here. If an earlier purchase left it above 0, this returns 1
        // whatever the pad does.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (triggered > 0) return frame;
        }
        return 0;
    }
    // Makes the player count as moving by raising his speed stat, without touching the stick. The
    // same modifier object has to be handed back to remove it, and walk holds just one, so each
    // true is followed by a false before the next true. A false without a modifier does nothing.
    void SetMoving(bool moving) {
        if (moving) {
            walk = std::make_shared<Geartide::AddFlatStatModifier>(1.0f);
            player->IncreaseMovementSpeed(walk);
        } else if (walk) {
            player->DecreaseMovementSpeed(walk);
            walk.reset();
        }
    }
    static std::string Label(PurchasableMarkerActor* pad) {
        return pad->GetSceneObject()->GetComponentInChildren<Geartide::MultiText>(true)->Value();
    }
    // No record and an empty record both come back as an empty list, so Stored().empty() means
    // that nothing is held for that level.
    std::vector<GameResource> Stored(int32_t level = 1) {
        const auto* stored = data.Core()->GetOverallSpentMarkerCurrency("Bay 1", level);
        return stored ? *stored : std::vector<GameResource>{};
    }

    // Registered as a service by reference, so it must live as long as the pads that ask it. Tests
    // open a feature by adding its name to ready.
    Features features;
    Geartide::DetectorSystem* detectors = nullptr;
    Geartide::JobSystem* jobs = nullptr;
    Geartide::Core::Systems::CameraSystem::CameraWorkSystem* shots = nullptr;
    Geartide::Stick* stick = nullptr;
    std::shared_ptr<Geartide::AddFlatStatModifier> walk;
    // Purchases and finished repairs seen so far, over all pads made by AddPad and AddRepairPad.
    int triggered = 0;
};

// 100 bucks at 2 a frame take 50 frames; the limit of 80 leaves room, so a slower payment is
// reported as a wrong number rather than as 0.
TEST_F(PadTest, StandingStillPaysTheRoundedUpShareEachFrameAndBuysOnTheFiftiethFrame) {
    data.Player()->SetBucks(1000);
    auto* pad = AddPad(1);
    Enter(pad);
    EXPECT_EQ(StepUntilBought(80), 50);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(data.Player()->Bucks(), 900) << "exactly the price";
    EXPECT_TRUE(pad->IsPaid());
    EXPECT_EQ(Label(pad), "<sprite name=Bucks> <sprite name=Mark></size>\n");
    EXPECT_EQ(Stored(), std::vector<GameResource>{GameResource(100, Currency::Bucks)})
        << "the full payment stays stored until the owner saves the purchase";
    // The player is still on the pad, so these frames would show a second charge or a second
    // purchase if a paid pad went on working.
    Step(10);
    EXPECT_EQ(data.Player()->Bucks(), 900);
    EXPECT_EQ(triggered, 1);
    data.Core()->SetupBoxLevel("Bay 1", 1);
    EXPECT_TRUE(Stored().empty()) << "the saved purchase spends it";
}

// The files as a kill leaves them, read again by a new start: with each share stored as it is
// taken, what the wallet lost is what the pad holds, and the purchase goes on from there.
TEST_F(PadTest, AKillDuringThePaymentLosesNoShareAndTheNextStartGoesOnFromIt) {
    data.Player()->SetBucks(1000);
    auto* pad = AddPad(1);
    Enter(pad);
    // Ten frames at 2 bucks: 20 leave the wallet, and the same 20 must be in the store after the
    // reload.
    Step(10);
    ASSERT_EQ(data.Player()->Bucks(), 980);
    Run(data);
    EXPECT_EQ(data.Player()->Bucks(), 980);
    EXPECT_EQ(Stored(), std::vector<GameResource>{GameResource(20, Currency::Bucks)});
    // The player leaves the old pad and one frame passes, so that the job loop lets go of him
    // before the new pad asks for him.
    Exit(pad);
    Step();
    auto* again = AddPad(1);
    EXPECT_EQ(Label(again), "<sprite name=Bucks> 80\n");
    Enter(again);
    // 80 are left and the share is still 2, so 40 frames. The share does not shrink with the
    // remainder. The counter needs no reset, as the first pad was never bought.
    EXPECT_EQ(StepUntilBought(80), 40);
    EXPECT_EQ(data.Player()->Bucks(), 900) << "the price once";
}

// Paid in full, then killed before the owner saved what the pad sold: the next start has the pad
// paid, and standing on it buys it without taking more.
TEST_F(PadTest, APadPaidInFullBeforeAKillIsBoughtWithoutPayingAgain) {
    // Exactly the price, so the wallet ends at 0 and a second purchase could not be paid for.
    data.Player()->SetBucks(100);
    auto* pad = AddPad(1);
    Enter(pad);
    ASSERT_EQ(StepUntilBought(80), 50);
    Exit(pad);
    Step();
    Run(data);
    ASSERT_EQ(data.Player()->Bucks(), 0);
    // Without this reset StepUntilBought would return 1 from the first pad's purchase, the very
    // number expected below, and the test would prove nothing.
    triggered = 0;
    auto* again = AddPad(1);
    EXPECT_TRUE(again->IsPaid());
    EXPECT_EQ(Label(again), "<sprite name=Bucks> <sprite name=Mark></size>\n");
    Enter(again);
    EXPECT_EQ(StepUntilBought(5), 1);
    EXPECT_EQ(data.Player()->Bucks(), 0);
}

// The unlock checks of the frame after the purchase read the pad's flag, before the job loop
// clears it; a pad without a hide animation keeps it that long too.
TEST_F(PadTest, APadWithoutAHideAnimationStaysTriggeredForTheNextUnlockCheck) {
    // The unlock names its pad by id and level instead of holding a pointer to it.
    world.AddSystem<Geartide::MarkerSystem>();
    data.Player()->SetBucks(1000);
    auto* pad = AddPad(1);
    Geartide::Triggers::MarkerTrigger unlock("Pad_Bay", 1);
    ASSERT_TRUE(Finish(world.AddActor(&unlock)));
    Enter(pad);
    ASSERT_EQ(StepUntilBought(80), 50);
    // Checked with no further Step: the pad is already hidden in the frame of the purchase, and
    // its flag must outlast that.
    EXPECT_FALSE(pad->IsShown());
    unlock.CheckIfTriggered();
    EXPECT_TRUE(unlock.IsTriggered());
    Step();
    EXPECT_FALSE(pad->IsTriggered()) << "then the loop clears it";
    // The unlock lives on the stack while the world was given its address, so it is disposed
    // before it goes out of scope.
    unlock.Dispose();
}

TEST_F(PadTest, APartialPaymentIsStoredWhileNotPayingAndResumedAfterARestart) {
    // 40 bucks last 20 of the 25 frames. In the other five the pad has a player but no money, and
    // that is when the partial payment must already be stored.
    data.Player()->SetBucks(40);
    auto* pad = AddPad(1);
    Enter(pad);
    Step(25);
    EXPECT_EQ(data.Player()->Bucks(), 0);
    EXPECT_EQ(Stored(), std::vector<GameResource>{GameResource(40, Currency::Bucks)}) << "stored when out of money";
    EXPECT_EQ(Label(pad), "<sprite name=Bucks> 60\n");
    EXPECT_EQ(pad->GetResourcesToPay(), std::vector<GameResource>{GameResource(60, Currency::Bucks)});
    auto* zone = pad->GetSceneObject()->GetComponentInChildren<Geartide::Core::Tooltips::TooltipTrigger>(true);
    EXPECT_FALSE(zone->IsEnabled()) << "no gem offer before its feature";
    // The pad is not set up again after this; one more frame must be enough for it to notice the
    // feature and switch its zone on.
    features.ready.insert(PurchasableMarkerActor::GemPurchaseFeature);
    Step();
    EXPECT_TRUE(zone->IsEnabled());
    Exit(pad);
    Step(2);

    // A restart: the data managers read their files again, and a new pad finds the payment.
    Run(data);
    // The wallet is filled after the reload, so the 940 at the end is 1000 less the 60 still owed,
    // paid in 30 frames of 2.
    data.Player()->SetBucks(1000);
    auto* again = AddPad(1);
    EXPECT_EQ(Label(again), "<sprite name=Bucks> 60\n");
    Enter(again);
    EXPECT_EQ(StepUntilBought(80), 30);
    EXPECT_EQ(data.Player()->Bucks(), 940);
}

TEST_F(PadTest, NothingIsPaidWhileThePlayerWalksOrACameraShotPlays) {
    data.Player()->SetBucks(1000);
    auto* pad = AddPad(1);
    Enter(pad);
    // Five frames on the pad would cost 10 bucks if walking did not hold the payment back.
    SetMoving(true);
    Step(5);
    EXPECT_EQ(data.Player()->Bucks(), 1000);
    SetMoving(false);
    Step(5);
    EXPECT_EQ(data.Player()->Bucks(), 990);
    EXPECT_NE(pad->Vibration(), nullptr) << "the paying haptic runs while bucks flow";

    Geartide::Core::Systems::CameraSystem::CameraWorkActor::Data shot;
    shot.Target = pad->Transform();
    auto camera = std::make_shared<Geartide::Core::Systems::CameraSystem::CameraWorkActor>(std::move(shot));
    Geartide::Core::Systems::CameraSystem::CameraWorkActor::Queue(world, camera);
    // The player still stands on the pad, so it is the queued shot that stops both the payment and
    // the haptic. The 10 bucks paid before it stay stored.
    Step(5);
    EXPECT_EQ(data.Player()->Bucks(), 990);
    EXPECT_EQ(pad->Vibration(), nullptr);
    EXPECT_EQ(Stored(), std::vector<GameResource>{GameResource(10, Currency::Bucks)});
}

// Level 2 costs 50 bucks and 2 parts. Two frames take 1 buck and one carried item each, which
// leaves 48 and no parts. The label has one line per price in config order, and the paid one shows
// the mark while the other still counts down.
TEST_F(PadTest, PartsArePaidOneCarriedItemPerFrameBesideTheBucks) {
    data.Player()->SetBucks(1000);
    auto* carry = player->GetCompanions().carry.Get();
    carry->Init(3);
    carry->Add(MakeItem(Geartide::CarriableType::Absorber));
    carry->Add(MakeItem(Geartide::CarriableType::Absorber));
    auto* pad = AddPad(2);
    Enter(pad);
    Step();
    EXPECT_EQ(carry->CarriedItemsCount(), 1) << "one part in the first paying frame";
    Step();
    EXPECT_EQ(carry->CarriedItemsCount(), 0);
    EXPECT_EQ(Label(pad), "<sprite name=Bucks> 48\n<sprite name=CarPart> <sprite name=Mark></size>\n");
}

TEST_F(PadTest, APlayerStandingWhereHeBoughtIsNotTakenAgainUntilHeStepsOffAndOn) {
    data.Player()->SetBucks(1000);
    auto* pad = AddPad(1);
    Enter(pad);
    ASSERT_GT(StepUntilBought(80), 0);
    // Buying does not release the player; the pad still holds him here, which is the state the
    // rest of the test starts from.
    EXPECT_EQ(pad->Character(), player);
    // As the owner does: the purchase saved, the pad at the next level.
    data.Core()->SetupBoxLevel("Bay 1", 1);
    pad->UpdateLevel(2);
    pad->ShowAnimated().Forget();
    // There was no Exit before this Enter. The pad must tell it apart from a real step onto it, or
    // the next level would start charging at once.
    Enter(pad);  // the collider came back on under him
    Step(10);
    EXPECT_EQ(pad->Character(), nullptr);
    EXPECT_EQ(data.Player()->Bucks(), 900);
    // Leaving and a few frames clear the hold, after which the same Enter call counts again. He
    // carries no parts, so just the bucks of level 2 can flow.
    Exit(pad);
    Step(3);
    Enter(pad);
    Step(10);
    EXPECT_EQ(pad->Character(), player);
    EXPECT_LT(data.Player()->Bucks(), 900);
}

// A test worker: a unit with a repair detector on an object of its own, no player above it.
class RepairPadTest : public PadTest {
protected:
    // Has neither price nor bay data, since a repair takes time rather than money. Its finish adds
    // to the same counter, so StepUntilBought can wait for it too.
    Geartide::RepairMarkerActor* AddRepairPad() {
        auto* o = Engine::SceneObject::Create("Repair pad");
        auto* pad = o->AddComponent<Geartide::RepairMarkerActor>();
        auto* volume = Engine::SceneObject::Create("Volume", o->GetTransform());
        // The volume carries a repair detector, the kind that sits on a worker and on the player's
        // reach, not the plain one of the purchase pads.
        pad->SetTriggers({volume->AddComponent<Geartide::RepairTriggerDetector>()});
        auto added = world.AddActor(pad);
        EXPECT_TRUE(Finish(added));
        pad->Triggered.Subscribe([this](Geartide::MarkerActor*) { ++triggered; });
        return pad;
    }
    // The detector, collider and unit share one root object, so Body(worker) returns the worker's
    // own sphere.
    JobTests::Unit* AddWorker() {
        auto* o = Engine::SceneObject::Create("Worker");
        o->AddComponent<Geartide::RepairTriggerDetector>();
        o->AddComponent<Engine::SphereCollider>();
        auto* unit = o->AddComponent<JobTests::Unit>();
        o->AddComponent<Geartide::TriggerUnit>()->SetUnit(unit);
        auto added = world.AddActor(unit);
        EXPECT_TRUE(Finish(added));
        return unit;
    }
    // Relies on RepairRange being the last child of the player's root, as SetUp leaves it; Body()
    // would return the sphere on the root instead.
    static Engine::Collider& Reach(Geartide::MainCharacterController* p) {
        return *p->GetSceneObject()->GetTransform()->GetChild(p->GetSceneObject()->GetTransform()->ChildCount() - 1)
                    ->GetSceneObject()->GetComponent<Engine::Collider>();
    }
};

TEST_F(RepairPadTest, ARepairIsFixedByThePlayerOnlyWhenHeIsAmongTheWorkersAtTheFinish) {
    for (bool playerJoins : {false, true}) {
        SCOPED_TRACE(playerJoins);
        // Both rounds share one world and one counter, and the first repair would otherwise end
        // the second wait after one frame.
        triggered = 0;
        auto* pad = AddRepairPad();
        auto* worker = AddWorker();
        pad->Triggers()[0].Get()->OnTriggerEnter(Body(worker));
        Step(2);
        EXPECT_EQ(pad->Vibration(), nullptr) << "no haptic for a worker alone";
        // The player joins with his reach, not his body, and only after the worker has begun, so
        // what counts is who is there at the finish.
        if (playerJoins) pad->Triggers()[0].Get()->OnTriggerEnter(Reach(player));
        ASSERT_GT(StepUntilBought(120), 0);
        EXPECT_EQ(pad->IsFixedByPlayer, playerJoins);
        EXPECT_TRUE(pad->IsRepair());
    }
}

TEST_F(RepairPadTest, TheSignStandsAtTheBreakagesEntryOrAtItsDefault) {
    auto* pad = AddRepairPad();
    auto* sign = Engine::SceneObject::Create("Sign", pad->Transform())
                     ->AddComponent<Geartide::Core::Systems::BillboardSystem::BillboardActor>();
    pad->SetBillboard(sign);
    pad->SetDefaultPosition({0, 2, 0});
    // The position belongs to placement and breakage type together. Steam under the same hood has
    // no entry, so the second Init falls back to the default and must not leave the sign where
    // smoke put it.
    pad->SetBillboardPosition({Geartide::BreakagePlacement::Hood, Geartide::BreakageType::EngineSmoke}, {1, 3, 0});
    pad->Init(Geartide::BreakagePlacement::Hood, Geartide::BreakageType::EngineSmoke, "Bay 1");
    EXPECT_EQ(sign->GetTransform()->LocalPosition(), glm::vec3(1, 3, 0));
    pad->Init(Geartide::BreakagePlacement::Hood, Geartide::BreakageType::EngineSteam, "Bay 2");
    EXPECT_EQ(sign->GetTransform()->LocalPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(pad->Group, "Bay 2");
}

// Stands in for the premium offer: it answers with accept and counts how often it was asked.
class Offer final : public Geartide::Tools::Service, public Geartide::IPremiumRoomOffer {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    Engine::Task<bool> OpenPremiumRoom() override {
        ++opened;
        // The task is already complete when it is returned, so the pad gets its answer without
        // waiting for further frames.
        return Engine::Task<bool>::FromResult(accept);
    }
    bool accept = false;
    int opened = 0;
};

TEST_F(PadTest, APremiumPadOpensTheOfferAndOnlyAnAcceptedOneHidesItAndApplies) {
    Offer offer;
    Geartide::Tools::Services::RegisterService(offer);
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        offer.accept = accept;
        // The same offer serves both rounds, so the count starts over for each pad.
        offer.opened = 0;
        auto* o = Engine::SceneObject::Create("Premium pad");
        auto* pad = o->AddComponent<Geartide::PremiumMarkerActor>();
        pad->SetClearOnStop(true);
        pad->SetTriggers({Engine::SceneObject::Create("Volume", o->GetTransform())->AddComponent<Geartide::TriggerDetector>()});
        auto added = world.AddActor(pad);
        ASSERT_TRUE(Finish(added));
        pad->ShowAnimated().Forget();
        int applied = 0, fired = 0;
        pad->Applied.Subscribe([&] { ++applied; });
        pad->Triggered.Subscribe([&](Geartide::MarkerActor*) { ++fired; });
        EXPECT_FALSE(pad->ShowWithCamera());
        Enter(pad);
        // The player stays for all 70 frames, more than a second, and the offer must still open
        // just once, even when it was declined.
        Step(70);
        EXPECT_EQ(offer.opened, 1);
        EXPECT_EQ(applied, accept ? 1 : 0);
        EXPECT_EQ(pad->IsShown(), !accept);
        // An accepted offer is reported through Applied; Triggered, the signal of a purchase,
        // stays silent in both rounds.
        EXPECT_EQ(fired, 0);
        // Frees the player before the next round puts him on another pad.
        Exit(pad);
        Step(2);
    }
}

}  // namespace
}  // namespace MarkerTests
