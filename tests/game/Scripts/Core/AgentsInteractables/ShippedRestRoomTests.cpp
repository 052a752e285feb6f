// The shipped station's rest room in a world with the rooms registry and the router: once bought,
// its chairs, wander area and snack machine are offered, a registered client of a bay sits down on
// one of its chairs, and the machine's sales pay into its own pile.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/AgentsSystem.h"
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Carriable/VendingCarriableStorageActor.h"
#include "Scripts/Core/Cash/CashView.h"
#include "Scripts/Core/Cash/RegistrationTableCashContainer.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/Location/LocationPoints.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "game/Scripts/Core/AgentsInteractables/AgentPlacesTestSupport.h"
#include "game/Scripts/Core/AgentsInteractables/RoutingDoubles.h"
#include "support/ShippedServicesHost.h"

namespace AgentPlacesTests {
namespace {

using Geartide::BaseAgentInteractableActor;
using Geartide::ClientActor;

// The bought rest room of the shipped location in a world with the rooms registry and the router;
// its snack machine holds `snacks`.
class ShippedRestRoom : public ::testing::Test {
protected:
    // Puts the location into the world in a fixed order: services, saved progress, the location
    // itself, the systems, and last the location joining as an actor. Its checks are ASSERTs in a
    // helper, which return only from the helper, so a test has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE before it uses the pointers filled here.
    void Start(int snacks) {
        host.StartServices();
        // A fixed seed keeps random choices the same from run to run.
        Engine::Random::InitState(11);
        auto* data = Geartide::Tools::Services::FindService<Geartide::DataService>();
        ASSERT_NE(data, nullptr);
        // Purchases and stock are written to the saved data before the location is instantiated,
        // so it starts out with the rooms already bought.
        data->Core()->OnRoomUpgraded("RestRoom", 1);
        if (buyStorage) data->Core()->OnRoomUpgraded("Storage", 1);
        // With 0 the stored count is not touched at all, which is how a test gets a machine that
        // was never stocked.
        if (snacks > 0) data->Core()->UpdateSnacksCount("VendingMachine", snacks);

        auto handle = Engine::RemoteContent::ContentSystem::InstantiateAsync(std::string("Core/Location/Location 1"));
        host.RunFrames(1);
        ASSERT_TRUE(handle.Result());
        location = handle.Result().Get()->GetComponent<Geartide::LocationActor>();
        ASSERT_NE(location, nullptr);
        rest = location->GetTransform()->Find("RestRoom")->GetComponent<Geartide::RestRoomContainerActor>();
        ASSERT_NE(rest, nullptr);

        points = std::make_unique<Geartide::LocationPoints>(*location);
        // The systems are all added before the location joins, so its actors find the rooms
        // registry and the router already there.
        world.AddSystem<Geartide::UpdateSystem>();
        world.AddSystem<Geartide::AgentsSystem>();
        rooms = world.AddSystem<Geartide::RoomsSystem>();
        // The first bay, in the first zone by its pad's shipped config.
        world.AddSystem<Doubles::Boxes>()->Add("Box 1", "Bay 1");
        router = world.AddSystem<Geartide::AgentsBehaviourSystem>(*points);
        Engine::Task<void> joined = world.AddActor(location);
        // Joining takes frames to complete, so the task is polled while the host runs, and its
        // result is read only once it has completed.
        ASSERT_TRUE(host.RunUntil([&] { return joined.IsCompleted(); }, 120));
        joined.Result();
        host.RunFrames(2);  // the router's marker configs
    }
    // The router was built on *points, and points is declared after world and so is destroyed
    // before it. Disposing the world here ends the router while those points still exist.
    void TearDown() override { world.Dispose(); }

    // Declared first and therefore destroyed last, after the world and the points that rely on its
    // services.
    TestSupport::ShippedServicesHost host{Engine::TestHost::DefaultOptions(), true};
    // Read by Start, so a test that wants the storage sets it before that call.
    bool buyStorage = false;
    Brannock::World world;
    std::unique_ptr<Geartide::LocationPoints> points;
    // This and the pointers below stay null until Start fills them, and the fixture does not own
    // what they point to.
    Geartide::LocationActor* location = nullptr;
    Geartide::RestRoomContainerActor* rest = nullptr;
    Geartide::RoomsSystem* rooms = nullptr;
    Geartide::AgentsBehaviourSystem* router = nullptr;
};

TEST_F(ShippedRestRoom, ABoughtRestRoomOffersItsPlacesAndSeatsAClientOfABay) {
    ASSERT_NO_FATAL_FAILURE(Start(0));
    // The room's own places, the chairs of the location first, then the area and the machine.
    const std::vector<BaseAgentInteractableActor*> places = rooms->SlotOf(rest)->Interactables();
    // Fatal, because the places are indexed below: four chairs at 0 to 3, the wander area at 4 and
    // the machine at 5.
    ASSERT_EQ(places.size(), 6u);
    std::vector<Geartide::ChairActor*> chairs;
    for (BaseAgentInteractableActor* place : places) {
        EXPECT_EQ(place->Id(), "RestRoom");
        if (auto* chair = dynamic_cast<Geartide::ChairActor*>(place)) chairs.push_back(chair);
    }
    EXPECT_EQ(chairs.size(), 4u);
    EXPECT_NE(dynamic_cast<Geartide::AreaRouteActor*>(places[4]), nullptr);
    auto* machine = dynamic_cast<Geartide::VendingActor*>(places[5]);
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->IsEmpty()) << "never stocked";
    ASSERT_NE(machine->Marker(), nullptr);
    EXPECT_TRUE(machine->Marker()->IsShown()) << "its pad waits for a snack";
    EXPECT_EQ(router->GetSnacksCount(), 0);

    // Registered clients of the bay each go to a place of the room; the first one sent to a chair sits.
    ClientActor* seated = nullptr;
    Geartide::ChairActor* seat = nullptr;
    const glm::vec3 from = location->DefaultClientPoint()->Position();
    // A client may be sent to the area or the machine instead of a chair, so up to six are tried,
    // one for each place. They start 0.6 apart along x, the sixth 3 units from the first, and the
    // loop ends with the first one booked on a chair.
    for (int i = 0; i < 6 && !seated; ++i) {
        ClientActor* client = MakeAgent<ClientActor>("ClientActor", from + glm::vec3(0.6f * static_cast<float>(i), 0, 0));
        // The same id as the box registered in Start, which is what makes the client one of that
        // bay.
        client->BoxId = "Box 1";
        world.AddActor(client).Result();
        router->HandleBehaviour(client);
        int holders = 0;
        // Counts over all the room's places: 0 would mean the client was sent nowhere, 2 that it
        // holds two places at once. No frame runs after HandleBehaviour, so the place has to be
        // taken within that call.
        for (BaseAgentInteractableActor* place : places) holders += place->Contains(client) ? 1 : 0;
        EXPECT_EQ(holders, 1) << "client " << i;
        EXPECT_FALSE(router->IsRouting(client));
        for (Geartide::ChairActor* chair : chairs)
            if (chair->Contains(client)) {
                seated = client;
                seat = chair;
            }
    }
    ASSERT_NE(seated, nullptr) << "no client was sent to a chair";
    // Contains was already true when the client was sent off, so it cannot tell walking from
    // sitting. The seat index in the animator does, and the walk is why the limit is 3000 here
    // against 120 for loading.
    ASSERT_TRUE(host.RunUntil([&] { return AnimatorOf(seated)->GetInteger(Geartide::ChairActor::SitIndexId) == 0; }, 3000));
    EXPECT_TRUE(seat->Contains(seated));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// One sale from a stock of two: the charges go from 2 to 1, the price lands on the machine's pile
// and the reception's pile stays empty.
TEST_F(ShippedRestRoom, TheSnackMachinePaysASaleIntoItsOwnPile) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    auto* machine = location->GetTransform()->Find("VendingMachine")->GetComponent<Geartide::VendingActor>();
    ASSERT_NE(machine, nullptr);
    auto* pile = location->GetTransform()->Find("VendingMachine/CashPile")->GetComponent<Geartide::VendingCashContainer>();
    ASSERT_NE(pile, nullptr);
    const auto* desk = location->GetTransform()->Find("Reception/Desk 1/CashPilePoint")->GetComponent<Geartide::CashContainer>();
    ASSERT_NE(desk, nullptr);
    ASSERT_EQ(machine->CurrentChargesAmount(), 2);
    auto constants = Geartide::Tools::Services::Get<Geartide::ConfigsService>()->Get<Geartide::Configs::ConstantsConfig>();
    ASSERT_NE(constants, nullptr);
    // The wait below ends when the paid sum rises above 0, so a price of 0 would let it run out
    // even though the sale went through.
    ASSERT_GT(constants->SnackPrice(), 0);

    ClientActor* client = MakeAgent<ClientActor>("ClientActor", location->DefaultClientPoint()->Position());
    client->BoxId = "Box 1";
    world.AddActor(client).Result();
    // The client goes straight to the machine without the router, so the test does not depend on
    // which place the router would pick.
    machine->MoveToTarget(client);
    // Sums the amounts of all the views on the pile, so the check holds however many views one
    // price is split into.
    const auto paid = [&] {
        int sum = 0;
        for (const Geartide::CashView* cash : pile->CashViews()) sum += cash->Resource().Amount();
        return sum;
    };
    ASSERT_TRUE(host.RunUntil([&] { return paid() > 0; }, 3000)) << "no sale was paid";
    EXPECT_EQ(machine->CurrentChargesAmount(), 1);
    // Read as soon as the pile shows any money, so the whole price has to arrive together: a price
    // of 5 dropped as 2 and then 3 would fail here.
    EXPECT_EQ(paid(), constants->SnackPrice());
    EXPECT_TRUE(desk->CashViews().empty()) << "not on the reception's pile";
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// The storekeepers load snacks at the storage's shelf: it comes with the bought storage's look,
// joins the world with its pad and stands where an agent can walk.
TEST_F(ShippedRestRoom, ABoughtStorageBringsASnackShelfWithItsPadIntoTheWorld) {
    buyStorage = true;
    ASSERT_NO_FATAL_FAILURE(Start(0));
    Engine::Transform* storage = location->GetTransform()->Find("Storage");
    ASSERT_NE(storage, nullptr);
    // The look arrives some frames after the location has joined, so the shelf is polled for
    // rather than expected right after Start.
    ASSERT_TRUE(host.RunUntil([&] { return !storage->GetComponentsInChildren<Geartide::BaseCarriableStorageActor>(false).empty(); }, 120))
        << "the storage's look never came";
    const auto shelves = storage->GetComponentsInChildren<Geartide::BaseCarriableStorageActor>(false);
    ASSERT_EQ(shelves.size(), 1u);
    Geartide::BaseCarriableStorageActor* shelf = shelves.front();
    EXPECT_NE(dynamic_cast<Geartide::VendingCarriableStorageActor*>(shelf), nullptr);
    EXPECT_EQ(shelf->Type(), Geartide::CarriableType::Snack);
    // The shelf can be found among the storage's children before it has joined the world, so a few
    // more frames run before its World is checked.
    host.RunFrames(2);
    EXPECT_NE(shelf->World, nullptr) << "the look adds its actors";
    ASSERT_NE(shelf->TriggerTransform(), nullptr);
    // A client stands in for a storekeeper. It is created right at the shelf's trigger, so its
    // agent is on the navigation mesh only if that spot can be walked on.
    auto* walker = MakeAgent<ClientActor>("ClientActor", shelf->TriggerTransform()->Position());
    EXPECT_TRUE(walker->Agent()->IsOnNavMesh()) << "a storekeeper walks to the shelf's volume";
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
}  // namespace AgentPlacesTests
