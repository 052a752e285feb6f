// The authored station run whole: a saved storekeeper's round from the snack shelf to the empty
// machine of the bought rest room, and the clients buying from it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Cash/CashContainer.h"
#include "Scripts/Core/Markers/UnloadingProgressMarkerActor.h"
#include "Scripts/Core/Rooms/AnimatedRoom.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Staff/StoreKeepersSystem.h"
#include "Scripts/Core/Staff/StorekeeperActor.h"
#include "Scripts/Data/CoreDataManager.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;

int PileAmount(const CashContainer& pile) {
    int amount = 0;
    for (const CashView* bundle : pile.CashViews()) amount += bundle->Resource().Amount();
    return amount;
}

// The shipped core with a returning player's station: rest room and storage bought, a storekeeper
// hired.
class StationStorekeeper : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        // Three bays, so that several registered clients wait in the rest room at once.
        Engine::Random::InitState(9);
        data->Core()->SetupBoxLevel("Bay 2", 1);
        data->Core()->SetupBoxLevel("Bay 3", 1);
        data->Core()->OnRoomUpgraded("RestRoom", 1);
        data->Core()->OnRoomUpgraded("Storage", 1);
        data->Core()->OnAssistantUpgraded("Storekeeper", 1, AgentType::Storekeeper, SkinViewId::Man_Storekeeper_1);
    }

    void TearDown() override { ReportLoggedProblems({"Room node [RestRoom:2] not found!", "Room node [Storage:2] not found!"}); }

    template <typename T>
    T* Part(const char* path) const {
        Engine::Transform* found = core->Location()->GetTransform()->Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    bool Active(const char* path) const {
        Engine::Transform* found = core->Location()->GetTransform()->Find(path);
        return found && found->GetSceneObject()->ActiveSelf();
    }

    void Find() {
        auto* configs = Tools::Services::FindService<ConfigsService>();
        constants = configs->Get<Configs::ConstantsConfig>();
        ASSERT_NE(constants, nullptr);
        machine = Part<VendingActor>("VendingMachine");
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(Wait([&] { return machine->World != nullptr; }, 300)) << "the bought rest room's machine joins the world";
        EXPECT_EQ(machine->MaxCharges, constants->CustomersPerLoad());
        ASSERT_NE(machine->Marker(), nullptr);
        pile = Part<CashContainer>("VendingMachine/CashPile");
        ASSERT_NE(pile, nullptr);
        sold = machine->InteractionFinished.Subscribe([&](BaseAgentInteractableActor*, AgentActor*) { ++sales; });

        // The storage's look holds the snack shelf.
        storage = Part<StorageRoomContainer>("Storage");
        ASSERT_NE(storage, nullptr);
        ASSERT_TRUE(Wait([&] { return dynamic_cast<StorageRoom*>(storage->CurrentRoom()) != nullptr; }, 300)) << "the storage's look";
        shelf = dynamic_cast<StorageRoom*>(storage->CurrentRoom())->GetSnackActor();
        ASSERT_NE(shelf, nullptr);
        ASSERT_NE(shelf->TriggerTransform(), nullptr);

        auto* staff = core->GetSystem<AssistantsSystem>();
        keepers = core->GetSystem<StoreKeepersSystem>();
        ASSERT_NE(keepers, nullptr);
        ASSERT_TRUE(Wait([&] { return staff->FindAssistant("Storekeeper") != nullptr; }, 600)) << "the saved storekeeper comes back";
        keeper = dynamic_cast<StorekeeperActor*>(staff->FindAssistant("Storekeeper"));
        ASSERT_NE(keeper, nullptr);
    }

    void ExpectEmpty() const {
        EXPECT_TRUE(machine->IsEmpty());
        EXPECT_TRUE(machine->Marker()->IsShown()) << "its unloading pad is out";
        EXPECT_TRUE(Active("VendingMachine/Empty"));
        EXPECT_FALSE(Active("VendingMachine/Filled"));
    }

    float FromKeeper(const glm::vec3& point) const { return GroundDistance(keeper->GetTransform()->Position(), point); }

    // From the empty machine taken as work to the clients buying from it again.
    void FollowTheRound() {
        ASSERT_TRUE(Wait([&] { return !keepers->WorkList(keeper).empty(); }, 600)) << "he takes the empty machine";
        EXPECT_EQ(keepers->WorkList(keeper), std::vector<VendingActor*>{machine});
        EXPECT_EQ(keeper->CarriedItemsCount(), 0);

        // He walks to the shelf and loads snacks there, no more than his stack holds.
        const glm::vec3 shelfPoint = shelf->TriggerTransform()->Position();
        ASSERT_TRUE(Wait([&] { return FromKeeper(shelfPoint) < 0.75f; }, 1800)) << "he walks to the snack shelf";
        int carried = 0;
        Engine::ScopedSubscription loads = shelf->Carried.Subscribe([&] { ++carried; });
        ASSERT_TRUE(Wait([&] { return keeper->CarriedItemsCount() > 0; }, 600)) << "he takes a snack";
        EXPECT_EQ(carried, keeper->CarriedItemsCount());
        EXPECT_EQ(keeper->Capacity(), StorekeeperActor::BaseCapacity);
        EXPECT_TRUE(machine->IsEmpty()) << "nobody else stocked it meanwhile";

        // With a snack per listed machine he walks to the machine's unloading pad, which refills it.
        int restored = 0;
        Engine::ScopedSubscription restores = RechargeableInteractableActor::ChargesRestored().Subscribe(
            [&](RechargeableInteractableActor* m) { restored += m == machine; });
        const glm::vec3 padPoint = machine->Marker()->GetTransform()->Position();
        ASSERT_TRUE(Wait([&] { return FromKeeper(padPoint) < 1.0f || !machine->IsEmpty(); }, 1800)) << "he walks to the machine's pad";
        const int loaded = keeper->CarriedItemsCount();
        EXPECT_LE(loaded, keeper->Capacity());
        ASSERT_TRUE(Wait([&] { return !machine->IsEmpty(); }, 600)) << "the pad fills and the machine is refilled";
        EXPECT_LT(FromKeeper(padPoint), 1.0f) << "he stands on the pad";
        EXPECT_EQ(restored, 1);
        EXPECT_FALSE(machine->IsRefillByPlayer);
        EXPECT_EQ(machine->CurrentChargesAmount(), machine->MaxCharges);
        EXPECT_EQ(data->Core()->GetSnacksAmount(machine->MachineId()), machine->MaxCharges) << "the stock is saved";
        EXPECT_EQ(keeper->CarriedItemsCount(), loaded - 1) << "one snack went into the machine";
        EXPECT_FALSE(machine->Marker()->IsShown());
        EXPECT_TRUE(Active("VendingMachine/Filled"));
        EXPECT_FALSE(Active("VendingMachine/Empty"));
        host.RunFrames(2);
        EXPECT_TRUE(keepers->WorkList(keeper).empty()) << "the stocked machine leaves his list";

        // Without work he goes back to his post in the storage.
        ASSERT_FALSE(storage->KeepersPoints().empty());
        const glm::vec3 post = storage->KeepersPoints().front()->Position();
        EXPECT_TRUE(Wait([&] { return FromKeeper(post) < 0.5f; }, 1800)) << "he returns to his post";
        for (const char* jar : {"VendingMachine/Filled/Jar1", "VendingMachine/Filled/Jar2", "VendingMachine/Filled/Jar3",
                                "VendingMachine/Filled/Jar4"})
            EXPECT_TRUE(Active(jar)) << jar << " is back after the refill's animation";

        // Clients registered at the desk wait in the rest room; one buys, each sale paying on the
        // machine's own pile.
        ASSERT_TRUE(WalkTo(RouteToDesk())) << "to the desk pad";
        ASSERT_NO_FATAL_FAILURE(SendAWaitingClientToTheMachine());
        ASSERT_TRUE(Wait([&] { return sales > 0; }, 1800)) << "a client buys a snack";
        EXPECT_EQ(machine->CurrentChargesAmount(), machine->MaxCharges - sales - (machine->IsWorking ? 1 : 0));
        ASSERT_TRUE(Wait([&] { return PileAmount(*pile) >= sales * constants->SnackPrice(); }, 120)) << "the sale is paid";
        EXPECT_EQ(PileAmount(*pile), sales * constants->SnackPrice());
    }

    // The router draws a registered client's place among the rest room's six (four chairs, the
    // wander area, the machine). Nobody repairs in this station, so the clients of the three bays
    // are the only ones it ever routes, the next in line waiting for a bay ahead of any wanderer:
    // whether one drew the machine is the draws' chance, and no later client comes to draw again.
    // Unless one heads for the machine, the first to sit or stroll in the room is sent to it, as
    // the router sends the client that drew it.
    void SendAWaitingClientToTheMachine() {
        auto* room = Part<RestRoomContainerActor>("RestRoom");
        ASSERT_NE(room, nullptr);
        auto* router = core->GetSystem<AgentsBehaviourSystem>();
        ASSERT_NE(router, nullptr);
        const auto places = RoomsSystem::InteractablesOf(*room);
        ASSERT_NE(std::find(places.begin(), places.end(), machine), places.end()) << "the machine is one of the room's places";
        ClientActor* waiting = nullptr;
        ASSERT_TRUE(Wait(
            [&] {
                for (ClientActor* client : clients->ActiveClients()) {
                    if (machine->Contains(client)) return true;
                    if (client->State() != ClientState::WaitForCar) continue;
                    for (BaseAgentInteractableActor* place : places) {
                        if (place == machine || !place->Contains(client)) continue;
                        waiting = client;
                        return true;
                    }
                }
                return false;
            },
            3600))
            << "a registered client waits in the rest room";
        if (!waiting) return;
        router->ForceRequestAgent(waiting);
        machine->MoveToTarget(waiting);
    }

    std::shared_ptr<Configs::ConstantsConfig> constants;
    VendingActor* machine = nullptr;
    CashContainer* pile = nullptr;
    StorageRoomContainer* storage = nullptr;
    BaseCarriableStorageActor* shelf = nullptr;
    StoreKeepersSystem* keepers = nullptr;
    StorekeeperActor* keeper = nullptr;
    int sales = 0;
    Engine::ScopedSubscription sold;
};

TEST_F(StationStorekeeper, AMachineNeverStockedIsStockedByTheStorekeeperAndClientsBuyFromIt) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    ASSERT_NO_FATAL_FAILURE(Find());
    ExpectEmpty();
    ASSERT_NO_FATAL_FAILURE(FollowTheRound());
}

}  // namespace
