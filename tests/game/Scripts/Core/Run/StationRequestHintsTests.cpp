// The authored station run whole: the in-game page's request buttons, driven by the machines that
// run out of snacks and the cars that wait for an absorber, and where their presses fly the camera.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Random.h"
#include "ObjectPool/Pool.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Carriable/SpringAdditionalEvents.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/RequestHints/ObjectAdditionalService.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/UI/Elements/CoreRequestView.h"
#include "UIFramework/Control/BaseButton.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Core::Systems::CameraSystem::CameraWorkSystem;

constexpr const char* kMachine = "VendingMachine";

// The shipped core with the rest room and the storage bought and nobody to stock the machine.
class StationRequests : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        Engine::Random::InitState(4);
        data->Core()->OnRoomUpgraded("RestRoom", 1);
        data->Core()->OnRoomUpgraded("Storage", 1);
    }
    void TearDown() override {
        ReportLoggedProblems({"Room node [RestRoom:2] not found!", "Room node [Storage:2] not found!"});
    }

    void Start() {
        RunCore();
        service = Tools::Services::FindService<ObjectAdditionalService>();
        ASSERT_NE(service, nullptr);
        shots = core->GetSystem<CameraWorkSystem>();
        ASSERT_NE(shots, nullptr);
        Engine::Transform* found = core->Location()->GetTransform()->Find(kMachine);
        machine = found ? found->GetComponent<VendingActor>() : nullptr;
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(Wait([&] { return machine->World != nullptr; }, 300))
            << "the bought rest room's machine joins the world";
        ASSERT_TRUE(Wait([&] { return !shots->IsWorking(); }, 1200)) << "the start's shots are over";
        ASSERT_NE(page->SnacksCoreRequestView(), nullptr);
        ASSERT_NE(page->SpringCoreRequestView(), nullptr);
    }

    static void Press(CoreRequestView* view) { view->GetComponent<Brannock::UI::BaseButton>()->OnClick(); }
    Engine::Transform* LastShotTarget() const {
        return shots->CameraWorkers().empty() ? nullptr : shots->CameraWorkers().back()->Target();
    }
    static std::size_t Voices(const char* clip) { return Engine::AudioMixer::VoicesOf(clip).size(); }
    // Uses the machine's last charge and waits until that use is over.
    bool RunOut() {
        machine->SetCurrentChargesAmount(1);
        machine->StartInteraction();
        return Wait([&] { return machine->IsEmpty() && !machine->IsWorking; }, 600);
    }

    ObjectAdditionalService* service = nullptr;
    CameraWorkSystem* shots = nullptr;
    VendingActor* machine = nullptr;
};

// Bound once, when the in-game page first opened: the loading page before it bound nothing. The
// machine that starts empty is listed without a sound and shows the button.
TEST_F(StationRequests, TheDriversAreBoundToTheInGamePageAndAnEmptyMachineShowsTheSnacksButton) {
    Start();
    if (HasFatalFailure()) return;
    SnacksAdditionalController* snacks = service->SnacksController();
    SpringAdditionalController* springs = service->SpringController();
    EXPECT_EQ(snacks->GetCoreRequestView(), page->SnacksCoreRequestView());
    EXPECT_EQ(springs->GetCoreRequestView(), page->SpringCoreRequestView());
    EXPECT_TRUE(machine->IsEmpty());
    EXPECT_EQ(snacks->ObjetsCount(), 1);
    EXPECT_TRUE(Wait([&] { return page->SnacksCoreRequestView()->IsShowed(); }, 120));
    EXPECT_FALSE(page->SpringCoreRequestView()->IsShowed()) << "no car waits";
    EXPECT_EQ(Voices("UI_Drink_Notification"), 0u) << "found empty at the start: no sound";
}

// Presses go to the machine first, then to the storage while no snack is carried, then to the
// machine again once one is; a press during a shot does nothing.
TEST_F(StationRequests, PressesGoToTheMachineThenTheStorageThenTheMachineWithASnackCarried) {
    Start();
    if (HasFatalFailure()) return;
    SnacksAdditionalController* snacks = service->SnacksController();
    CoreRequestView* view = page->SnacksCoreRequestView();
    ASSERT_TRUE(Wait([&] { return view->IsShowed(); }, 120));
    auto* rooms = core->GetSystem<RoomsSystem>();
    BaseRoomContainer* storage = rooms->FindRoomByType(RoomType::Storage);
    ASSERT_NE(storage, nullptr);

    Press(view);
    ASSERT_TRUE(snacks->IsCameraInProcess());
    EXPECT_EQ(LastShotTarget(), machine->Transform()) << "the first press";
    EXPECT_TRUE(shots->CameraWorkers().back()->CanBeInterrupted());
    const std::size_t queued = shots->CameraWorkers().size();
    Press(view);
    EXPECT_EQ(shots->CameraWorkers().size(), queued) << "ignored while the shot plays";
    ASSERT_TRUE(Wait([&] { return !snacks->IsCameraInProcess(); }, 1200));

    Press(view);
    EXPECT_EQ(LastShotTarget(), storage->Transform()) << "no snack carried";
    ASSERT_TRUE(Wait([&] { return !snacks->IsCameraInProcess(); }, 1200));

    auto* snack = Brannock::ObjectPool::CorePool::Get<CarriableObjectActor>(PoolKeys::CarriableObjectActor);
    ASSERT_NE(snack, nullptr);
    auto load = snack->Init(CarriableType::Snack);
    ASSERT_TRUE(Wait([&] { return load.IsCompleted(); }, 120));
    player->GetComponent<CharacterCarryController>()->Add(snack);
    ASSERT_TRUE(player->IsHoldingRightType(CarriableType::Snack));
    Press(view);
    EXPECT_EQ(LastShotTarget(), machine->Transform()) << "a snack carried";
}

// Running out again before a refill lists the machine once and sounds once; the refill empties
// the list, hides the button and makes the next press a first one.
TEST_F(StationRequests, AMachineThatRunsOutTwiceWithoutARefillIsListedOnceWithOneSound) {
    data->Core()->UpdateSnacksCount(kMachine, 3);
    Start();
    if (HasFatalFailure()) return;
    SnacksAdditionalController* snacks = service->SnacksController();
    CoreRequestView* view = page->SnacksCoreRequestView();
    ASSERT_FALSE(machine->IsEmpty());
    EXPECT_EQ(snacks->ObjetsCount(), 0);
    EXPECT_FALSE(view->IsShowed());

    ASSERT_TRUE(RunOut());
    EXPECT_EQ(snacks->ObjetsCount(), 1);
    EXPECT_EQ(Voices("UI_Drink_Notification"), 1u) << "the notification";
    ASSERT_TRUE(Wait([&] { return view->IsShowed(); }, 120));
    // Its sound over, the machine runs out again.
    ASSERT_TRUE(Wait([&] { return Voices("UI_Drink_Notification") == 0; }, 120));
    ASSERT_TRUE(RunOut());
    EXPECT_EQ(snacks->ObjetsCount(), 1) << "listed once";
    EXPECT_EQ(Voices("UI_Drink_Notification"), 0u) << "no second sound";

    Press(view);
    EXPECT_NE(snacks->LastClickTime, Engine::DateTime());
    RechargeableInteractableActor::ChargesRestored().Raise(machine);
    EXPECT_EQ(snacks->ObjetsCount(), 0);
    EXPECT_EQ(snacks->LastClickTime, Engine::DateTime()) << "the next press is a first one again";
    EXPECT_TRUE(Wait([&] { return !view->IsShowed(); }, 120));
}

// Every pad that asks for an absorber sounds, also while the button shows; other parts are not
// the absorber driver's. The first asks for the shelf's pin, the last one served takes it down.
TEST_F(StationRequests, EachAbsorberPadSoundsAndTheShelfIsCalledFromTheFirstToTheLast) {
    Start();
    if (HasFatalFailure()) return;
    SpringAdditionalController* springs = service->SpringController();
    CoreRequestView* view = page->SpringCoreRequestView();
    int needed = 0, brought = 0;
    Engine::ScopedSubscription need = SpringAdditionalEvents::NeedToBringEngine().Subscribe([&] { ++needed; });
    Engine::ScopedSubscription done = SpringAdditionalEvents::EngineBrought().Subscribe([&] { ++brought; });
    std::vector<DeliveryMarkerActor*> pads;
    for (CarriableType type : {CarriableType::Absorber, CarriableType::Absorber, CarriableType::Piston}) {
        auto* pad =
            Engine::SceneObject::Create("Pad", core->Location()->GetTransform())->AddComponent<DeliveryMarkerActor>();
        pad->Init(type);
        pads.push_back(pad);
    }

    CarActor::NeedToBringEngine().Raise(pads[0]);
    EXPECT_EQ(Voices("UI_Battery_Notification"), 1u);
    CarActor::NeedToBringEngine().Raise(pads[0]);
    EXPECT_EQ(springs->ObjetsCount(), 1) << "a pad asking again is listed once";
    ASSERT_TRUE(Wait([&] { return view->IsShowed(); }, 120));
    CarActor::NeedToBringEngine().Raise(pads[1]);
    EXPECT_EQ(Voices("UI_Battery_Notification"), 2u) << "also while the button shows";
    CarActor::NeedToBringEngine().Raise(pads[2]);
    EXPECT_EQ(springs->ObjetsCount(), 2) << "a piston is not an absorber";
    EXPECT_EQ(Voices("UI_Battery_Notification"), 2u);
    EXPECT_EQ(needed, 2);

    Press(view);
    EXPECT_EQ(LastShotTarget(), pads[0]->Transform()) << "the first that asked";
    CarActor::EngineBrought().Raise(pads[2]);
    CarActor::EngineBrought().Raise(pads[0]);
    EXPECT_EQ(springs->ObjetsCount(), 1);
    EXPECT_EQ(brought, 0) << "a car still waits";
    EXPECT_EQ(springs->CurrentObjectPoint(), pads[1]->Transform());
    CarActor::EngineBrought().Raise(pads[1]);
    EXPECT_EQ(springs->ObjetsCount(), 0);
    EXPECT_EQ(brought, 1);
    EXPECT_TRUE(Wait([&] { return !view->IsShowed(); }, 120));
}

}  // namespace
