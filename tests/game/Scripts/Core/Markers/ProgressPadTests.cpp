// Load and unload pads serving the carriers on them one at a time, the player first.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Markers/LoadingProgressMarkerActor.h"
#include "Scripts/Core/Markers/TrashBinProgressMarkerActor.h"
#include "Scripts/Core/Markers/UnloadingProgressMarkerActor.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Services/DataService.h"
#include "World/World.h"
#include "game/Scripts/Core/Character/CharacterTestSupport.h"
#include "game/Scripts/Core/Markers/MarkerTestSupport.h"

namespace MarkerTests {

// The player's stack, standing still or walking as the test says.
class PlayerStack : public Geartide::CharacterCarryController {
    ENGINE_COMPONENT(PlayerStack)
public:
    PlayerStack() = default;
    PlayerStack(const PlayerStack&) = default;
    // Walking does not keep the player off a pad. It stops the pad from filling for him.
    bool CanStartProgress() const override { return still; }
    bool still = true;
};

namespace {

using Geartide::BaseCarryController;
using Geartide::BaseProgressMarkerActor;
using Geartide::CarriableType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kMarkerConfigs = "c0000000000000000000000000000009";

// Pads in a world of their own, stepped by hand: the detectors apply their contacts, then the
// update system ticks the pads. The constants config loads at 2 and unloads at 4 per second, so
// at 0.1 s a frame a load takes 5 frames and an unload 3.
class ProgressPadTest : public CharacterTests::CharacterContentTest {
protected:
    void ServeConfigs() override {
        // The delivery tests expect exactly these amounts, 30 bucks and 2 gems, so change both
        // places together.
        ServeConfig(kMarkerConfigs, "MarkerConfigs",
                    {{"_carSpringRewards", {{{"_currency", "Bucks"}, {"_amount", 30}}, {{"_currency", "Gems"}, {"_amount", 2}}}}},
                    true);
    }
    void SetUp() override {
        CharacterContentTest::SetUp();
        // The two systems are kept as pointers because Frames steps them by hand.
        detectors = world.AddSystem<Geartide::DetectorSystem>();
        updates = world.AddSystem<Geartide::UpdateSystem>();
    }
    void TearDown() override { world.Dispose(); }

    template <class Pad>
    Pad* AddPad(const std::string& name) {
        auto* o = Engine::SceneObject::Create(name);
        auto* pad = o->AddComponent<Pad>();
        pad->SetCollider(o->AddComponent<Engine::BoxCollider>());
        // Here the animation sits on the pad object itself, as these pads are built without a
        // separate container.
        pad->SetAnimation(o->AddComponent<GateAnimation>());
        auto* volume = Engine::SceneObject::Create(name + " volume", o->GetTransform());
        pad->SetTriggers({volume->AddComponent<Geartide::TriggerDetector>()});
        auto init = world.AddActor(pad);
        EXPECT_TRUE(Finish(init));
        // Shown at once and without animation, so a pad is ready to serve when the helper returns.
        pad->Show();
        // Notes who was being served at the moment of the fill. By the time a test looks, a
        // carrier that is full or empty may have left the queue, and another may be current.
        pad->Triggered.Subscribe([this, pad](BaseProgressMarkerActor*) { fired.push_back(pad->CurrentController()); });
        return pad;
    }
    template <class Stack>
    Stack* AddCarrier(const std::string& name, int capacity, std::vector<CarriableType> items = {}) {
        auto* o = Engine::SceneObject::Create(name);
        o->AddComponent<Engine::SphereCollider>();
        auto* stack = o->AddComponent<Stack>();
        stack->Init(capacity);
        stack->SetContainer(o);
        // Items are stacked in the order given, so the last one in the list ends up on top and is
        // the first a bin takes.
        for (CarriableType type : items) stack->Add(MakeItem(type));
        return stack;
    }
    PlayerStack* AddPlayer(int capacity, std::vector<CarriableType> items = {}) {
        return AddCarrier<PlayerStack>("Player", capacity, std::move(items));
    }
    Geartide::AssistantCarryController* AddKeeper(const std::string& name, int capacity,
                                                  std::vector<CarriableType> items = {}) {
        return AddCarrier<Geartide::AssistantCarryController>(name, capacity, std::move(items));
    }
    // Reports the contact to the detector without physics. The pad learns of it when Frames next
    // updates the detectors.
    static void Enter(BaseProgressMarkerActor* pad, BaseCarryController* c) {
        pad->Triggers()[0].Get()->OnTriggerEnter(*c->GetComponent<Engine::Collider>());
    }
    static void Exit(BaseProgressMarkerActor* pad, BaseCarryController* c) {
        pad->Triggers()[0].Get()->OnTriggerExit(*c->GetComponent<Engine::Collider>());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Detectors go first, so a carrier that has just entered is already served in the same
            // frame: after Enter and three frames a loading pad is at 0.6, not 0.4.
            detectors->ManualUpdate(0.1f);
            updates->ManualUpdate(0.1f);
        }
    }
    // Moves an item onto the served carrier each time the pad fills, as a shelf does.
    void HandOutOnFill(BaseProgressMarkerActor* pad, CarriableType type, int count) {
        // The items are made beforehand and their number is the limit. Once the stock is used up
        // the pad can still fill, but nothing is handed out.
        for (int i = 0; i < count; ++i) stock.push_back(MakeItem(type));
        pad->Triggered.Subscribe([this, pad](BaseProgressMarkerActor*) {
            if (!stock.empty()) {
                pad->CurrentController()->Add(stock.back());
                stock.pop_back();
            }
        });
    }
    // Takes the served carrier's top item each time the pad fills, as a bin does.
    static void TakeOnFill(BaseProgressMarkerActor* pad) {
        pad->Triggered.Subscribe([pad](BaseProgressMarkerActor*) {
            // The stack may be empty, in which case there is no top item to destroy.
            if (auto* item = pad->CurrentController()->GetTopObject()) Engine::Object::Destroy(item->GetSceneObject());
        });
    }

    Brannock::World world;
    Geartide::DetectorSystem* detectors = nullptr;
    Geartide::UpdateSystem* updates = nullptr;
    // Shared by all the pads of a test, so the list gives the fills in order but not which pad
    // they came from.
    std::vector<BaseCarryController*> fired;
    std::vector<Geartide::CarriableObjectActor*> stock;
};

TEST_F(ProgressPadTest, ThePlayerInterruptsTheCarrierInServiceWhichStartsOverAfterHim) {
    auto* pad = AddPad<Geartide::LoadingProgressMarkerActor>("Shelf pad");
    // Two items are enough for this test, one for the player and one for the keeper.
    HandOutOnFill(pad, CarriableType::Snack, 2);
    auto* keeper = AddKeeper("Keeper", 3);
    Enter(pad, keeper);
    Frames(3);
    EXPECT_NEAR(pad->Progress(), 0.6f, 1e-5f);

    // With room for a single item, the player is done after one fill and gives the pad back.
    PlayerStack* player = AddPlayer(1);
    Enter(pad, player);
    // The player goes ahead of the keeper and the fill begins again: one frame gives 0.2, where
    // going on from the keeper's 0.6 would give 0.8.
    Frames(1);
    EXPECT_EQ(pad->CurrentController(), player);
    EXPECT_NEAR(pad->Progress(), 0.2f, 1e-5f) << "the keeper's fill is lost";
    EXPECT_THAT(pad->CarryControllers(), ElementsAre(player, keeper));

    // These four frames and the one before make the five a load takes. The item fills the player's
    // stack, and the keeper is next, starting from 0.
    Frames(4);
    EXPECT_THAT(fired, ElementsAre(player));
    EXPECT_EQ(player->CarriedItemsCount(), 1);
    EXPECT_THAT(pad->CarryControllers(), ElementsAre(keeper)) << "full, the player leaves the queue";
    EXPECT_EQ(pad->CurrentController(), keeper);
    EXPECT_EQ(pad->Progress(), 0);
    Frames(5);
    EXPECT_THAT(fired, ElementsAre(player, keeper));
}

TEST_F(ProgressPadTest, ThePlayerStandingStillIsServedUntilFullAndFillsNothingWhileWalking) {
    auto* pad = AddPad<Geartide::LoadingProgressMarkerActor>("Shelf pad");
    HandOutOnFill(pad, CarriableType::Piston, 3);
    PlayerStack* player = AddPlayer(3);
    player->still = false;
    Enter(pad, player);
    // Ten frames would be two full loads for someone standing still, so a progress of 0 shows that
    // walking stops the fill altogether.
    Frames(10);
    EXPECT_EQ(pad->CurrentController(), player) << "admitted while walking";
    EXPECT_EQ(pad->Progress(), 0);

    player->still = true;
    std::vector<int> fills;
    // Three items fill the stack at frames 5, 10 and 15. The loop goes on to frame 20 because that
    // is where a fourth fill would come if the full player were still served.
    for (int frame = 1; frame <= 20; ++frame) {
        const std::size_t before = fired.size();
        Frames(1);
        if (fired.size() > before) fills.push_back(frame);
    }
    EXPECT_THAT(fills, ElementsAre(5, 10, 15));
    EXPECT_THAT(pad->CarryControllers(), IsEmpty());
    EXPECT_FALSE(pad->IsWorking());

    // A full stack is not admitted at all.
    Exit(pad, player);
    // The exit gets a frame of its own, so that the entry after it counts as a new contact.
    Frames(1);
    Enter(pad, player);
    Frames(1);
    EXPECT_THAT(pad->CarryControllers(), IsEmpty());
}

TEST_F(ProgressPadTest, UnloadPadsAdmitOnlyCarriersWithWhatTheyTake) {
    auto* snacks = AddPad<Geartide::UnloadingProgressMarkerActor>("Machine pad");
    snacks->SetType(CarriableType::Snack);
    auto* bin = AddPad<Geartide::TrashBinProgressMarkerActor>("Bin pad");
    TakeOnFill(snacks);
    TakeOnFill(bin);
    auto* empty = AddKeeper("Empty", 3);
    auto* pistons = AddKeeper("Pistons", 3, {CarriableType::Piston, CarriableType::Piston});
    // The two pads are of different types, so they are cast to their common base to be put into
    // one list.
    for (auto* pad : {static_cast<BaseProgressMarkerActor*>(snacks), static_cast<BaseProgressMarkerActor*>(bin)}) {
        Enter(pad, empty);
        Enter(pad, pistons);
    }
    // One frame is enough to decide who is admitted. The machine pad turns down both the empty
    // keeper and the one with the wrong items, and the bin turns down just the empty one.
    Frames(1);
    EXPECT_THAT(snacks->CarryControllers(), IsEmpty());
    EXPECT_THAT(bin->CarryControllers(), ElementsAre(pistons));

    // The bin serves its carrier until the stack is empty, each item after 3 frames.
    Frames(5);
    EXPECT_THAT(fired, ElementsAre(pistons, pistons));
    EXPECT_EQ(pistons->CarriedItemsCount(), 0);
    EXPECT_THAT(bin->CarryControllers(), IsEmpty());
}

TEST_F(ProgressPadTest, HidingMidFillDropsTheProgressAndForgetsTheQueue) {
    auto* pad = AddPad<Geartide::LoadingProgressMarkerActor>("Shelf pad");
    auto* a = AddKeeper("A", 2);
    auto* b = AddKeeper("B", 2);
    Enter(pad, a);
    Enter(pad, b);
    // Leaves the pad at 0.4 with one keeper in service and one waiting, so there is both progress
    // and a queue to lose.
    Frames(2);
    pad->Hide();
    // All of this is checked before another frame runs: hiding itself has to clear the state, not
    // the next update.
    EXPECT_FALSE(pad->IsShown());
    EXPECT_FALSE(pad->IsWorking());
    EXPECT_EQ(pad->Progress(), 0);
    EXPECT_EQ(pad->CurrentController(), nullptr);
    EXPECT_THAT(pad->CarryControllers(), IsEmpty());
    EXPECT_THAT(pad->Triggers()[0].Get()->TriggeredObjects(), IsEmpty());
    // Enough for two full loads, had either keeper still been remembered.
    Frames(10);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(ProgressPadTest, ACarrierLeavingInServiceHandsThePadToTheNext) {
    auto* pad = AddPad<Geartide::LoadingProgressMarkerActor>("Shelf pad");
    auto* a = AddKeeper("A", 2);
    auto* b = AddKeeper("B", 2);
    Enter(pad, a);
    Enter(pad, b);
    Frames(2);
    // The next keeper starts from nothing. One frame gives 0.2, where taking over the first
    // keeper's 0.4 would give 0.6.
    Exit(pad, a);
    Frames(1);
    EXPECT_EQ(pad->CurrentController(), b);
    EXPECT_NEAR(pad->Progress(), 0.2f, 1e-5f);
}

class DeliveryPadTest : public ProgressPadTest {
protected:
    void SetUp() override {
        ProgressPadTest::SetUp();
        // Set up after the base fixture and before any pad exists, as the rewards are paid into
        // this player data.
        Geartide::Tools::Services::RegisterService(data);
        Run(data);
        // The delivered part goes back to the pool.
        Brannock::ObjectPool::CorePool::Instance().InitPool();
    }
    Geartide::DataService data;
};

// Checks who may deliver, what is paid and that it is paid once. The keeper carries the right part
// and is still not admitted.
TEST_F(DeliveryPadTest, AnAbsorberBroughtByThePlayerPaysTheSpringRewardsOnce) {
    auto* pad = AddPad<Geartide::DeliveryMarkerActor>("Car pad");
    pad->Init(CarriableType::Absorber);
    auto* keeper = AddKeeper("Keeper", 3, {CarriableType::Absorber});
    // Two absorbers on the stack let the test show that one delivery takes one part, and that the
    // part left over does not earn a second reward.
    PlayerStack* player = AddPlayer(3, {CarriableType::Snack, CarriableType::Absorber, CarriableType::Absorber});
    Enter(pad, keeper);
    Frames(1);
    EXPECT_THAT(pad->CarryControllers(), IsEmpty()) << "staff never deliver";

    // The balances are read before the player enters, so the checks compare differences and do not
    // depend on what the player starts with.
    const int bucks = data.Player()->Bucks();
    const int gems = data.Player()->Gems();
    Enter(pad, player);
    // An unload adds 0.4 a frame, so the third frame passes 1 and completes the delivery.
    Frames(3);
    EXPECT_THAT(fired, ElementsAre(player));
    EXPECT_TRUE(pad->ItemReceived());
    EXPECT_EQ(data.Player()->Bucks(), bucks + 30);
    EXPECT_EQ(data.Player()->Gems(), gems + 2);
    // The top absorber is gone and the two items below it keep their order. The assertion on the
    // count guards the two index reads that follow.
    ASSERT_EQ(player->CarriedItemsCount(), 2);
    EXPECT_EQ(player->Items()[0]->Type(), CarriableType::Snack);
    EXPECT_EQ(player->Items()[1]->Type(), CarriableType::Absorber);

    // One part in its life: the player with another absorber is not admitted again.
    Exit(pad, player);
    Frames(1);
    Enter(pad, player);
    // Five frames are more than the three a delivery needs, so a second one would have shown up in
    // the fired list and in the balance.
    Frames(5);
    EXPECT_THAT(fired, ElementsAre(player));
    EXPECT_EQ(data.Player()->Bucks(), bucks + 30);
}

// The piston is what this pad asks for, so it is accepted and taken off the stack like the
// absorber. The difference is that the balance stays as it was.
TEST_F(DeliveryPadTest, OtherPartsPayNothing) {
    auto* pad = AddPad<Geartide::DeliveryMarkerActor>("Car pad");
    pad->Init(CarriableType::Piston);
    PlayerStack* player = AddPlayer(3, {CarriableType::Piston});
    const int bucks = data.Player()->Bucks();
    Enter(pad, player);
    Frames(3);
    EXPECT_THAT(fired, ElementsAre(player));
    EXPECT_EQ(player->CarriedItemsCount(), 0);
    EXPECT_EQ(data.Player()->Bucks(), bucks);
}

}  // namespace
}  // namespace MarkerTests
