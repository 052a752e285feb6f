// The authored station run whole: one client followed from its spawn to its car driving out, with
// the player steered by stick input, and a hired mechanic repairing a car on his own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cash/CashContainer.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Staff/AssistantActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;

// The shipped core with a returning player's records, driven through the station driver.
class StationRoad : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        // A client who waits in the rest room and tips where the player picks it up.
        Engine::Random::InitState(5);
        // A returning player's station: the rest room is bought.
        data->Core()->OnRoomUpgraded("RestRoom", 1);
    }

    void TearDown() override { ReportLoggedProblems({"Room node [RestRoom:2] not found!"}); }
};

TEST_F(StationRoad, AClientIsRegisteredPaidRepairedTipsAndTheBayTakesTheNextClient) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    int fixedByPlayer = 0, freed = 0;
    Engine::ScopedSubscription fixes = CarActor::FixedBreakageByPlayer().Subscribe([&] { ++fixedByPlayer; });
    Engine::ScopedSubscription freedBay = bay->Freed.Subscribe([&](BoxContainerActor*) { ++freed; });

    // Spawned, and in line at the one desk the player works.
    ASSERT_TRUE(Wait([&] { return FirstClient() != nullptr; }, 300)) << "a client spawns";
    ClientActor* client = FirstClient();
    EXPECT_EQ(client->State(), ClientState::InQueue);
    ASSERT_EQ(reception->Desks().size(), 1u);
    ASSERT_TRUE(PlayerDesk()->IsPlayer());
    ASSERT_NE(PlayerDesk()->Marker(), nullptr);

    // Registered while the player stands on the desk pad; its bay is reserved.
    const int32_t before = Bucks();
    int pilesSent = 0;
    Engine::ScopedSubscription sent = CashContainer::SendCash().Subscribe([&] { ++pilesSent; });
    ASSERT_TRUE(WalkTo(RouteToDesk())) << "to the desk pad";
    ASSERT_TRUE(Wait([&] { return client->State() == ClientState::WaitForCar; }, 3600)) << "registered";
    EXPECT_EQ(client->BoxId, OwnedBay);

    // Its payment lands on the reception pile, and the pile flies into the wallet.
    ASSERT_TRUE(Wait([&] { return pilesSent > 0; }, 600)) << "the payment lies on the pile and flies to the player";
    ASSERT_TRUE(Wait([&] { return Bucks() > before; }, 900)) << "the pile reaches the wallet";
    const int32_t afterPayment = Bucks();
    EXPECT_EQ(SavedBucks(), afterPayment);

    // The client waits in the bought rest room: on a chair or walking its wander area, as it draws.
    auto places = core->Location()->GetTransform()->Find("RestRoom")->GetSceneObject()->GetComponentsInChildren<BaseAgentInteractableActor>(true);
    ASSERT_TRUE(std::any_of(places.begin(), places.end(), [](BaseAgentInteractableActor* p) { return dynamic_cast<ChairActor*>(p); }));
    EXPECT_TRUE(Wait([&] { return std::any_of(places.begin(), places.end(), [&](BaseAgentInteractableActor* p) { return p->Contains(client); }); }, 3600))
        << "waiting in the rest room";

    // The car parks in its bay with one pad per breakage.
    ASSERT_TRUE(Wait([&] { return bay->Car() != nullptr; }, 600)) << "the car comes";
    auto* car = dynamic_cast<CarActor*>(bay->Car());
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(Wait([&] { return !car->Markers().empty(); }, 1800)) << "the car's pads";
    const std::size_t breakages = car->Markers().size();
    EXPECT_EQ(breakages, car->Breakdowns().Count());

    // The player fills every pad by standing on it.
    bool first = true;
    while (!car->IsAllBreakagesFixed() && !car->Markers().empty()) {
        MarkerActor* pad = car->Markers().front();
        const glm::vec3 at = pad->GetTransform()->Position();
        ASSERT_TRUE(WalkTo(first ? RouteToBay(at) : std::vector<glm::vec3>{at})) << "to a repair pad";
        first = false;
        ASSERT_TRUE(Wait([&] { return car->Markers().empty() || car->Markers().front() != pad || car->IsAllBreakagesFixed(); }, 1800))
            << "the pad fills";
    }
    EXPECT_TRUE(car->IsAllBreakagesFixed());
    EXPECT_EQ(static_cast<std::size_t>(fixedByPlayer), breakages);

    // The client walks back and tips; the player picks the tips up near the bay.
    ASSERT_TRUE(Wait([&] { return client->IsTipsSend() || !client->GetSceneObject()->ActiveInHierarchy(); }, 3600));
    ASSERT_TRUE(client->IsTipsSend()) << "the client tips at his car";
    const glm::vec3 tipped = client->Transform()->Position();
    // The tips fall behind him, on the side he came from.
    ASSERT_TRUE(WalkTo({{tipped.x, 0, tipped.z}, {tipped.x, 0, tipped.z + 1.5f}}));
    EXPECT_TRUE(Wait([&] { return Bucks() > afterPayment; }, 600)) << "the tips reach the wallet";
    EXPECT_EQ(SavedBucks(), Bucks()) << "saved at once";

    // The car drives out.
    ASSERT_TRUE(Wait([&] { return freed > 0; }, 1800)) << "the car leaves";
    EXPECT_EQ(bay->Car(), nullptr);
    // Back at the desk, the freed bay is reserved for the next client at the head of the line.
    ASSERT_TRUE(WalkTo(RouteToDesk())) << "back to the desk pad";
    ASSERT_TRUE(Wait([&] { return FirstClient() && clients->ReservedBox(FirstClient()) == static_cast<IBoxContainer*>(bay); }, 3600))
        << "the bay takes the next client";
    // The player stands on the pad still: the next client is registered and his car drives in.
    ClientActor* next = FirstClient();
    ASSERT_TRUE(Wait([&] { return next->State() == ClientState::WaitForCar; }, 1800)) << "the next client is registered";
    EXPECT_TRUE(Wait([&] { return bay->Car() != nullptr; }, 1800))
        << "the next car drives into the freed bay";
}

TEST_F(StationRoad, AHiredMechanicComesBackAndRepairsTheNextCarAlone) {
    data->Core()->OnAssistantUpgraded("Mechanic", 1, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
    ASSERT_NO_FATAL_FAILURE(RunCore());
    int fixedByPlayer = 0;
    Engine::ScopedSubscription fixes = CarActor::FixedBreakageByPlayer().Subscribe([&] { ++fixedByPlayer; });
    auto* staff = core->GetSystem<AssistantsSystem>();
    ASSERT_TRUE(Wait([&] { return staff->FindAssistant("Mechanic") != nullptr; }, 600)) << "the saved mechanic comes back";

    ASSERT_TRUE(Wait([&] { return FirstClient() != nullptr; }, 300));
    ClientActor* client = FirstClient();
    ASSERT_TRUE(WalkTo(RouteToDesk()));
    ASSERT_TRUE(Wait([&] { return client->State() == ClientState::WaitForCar; }, 3600));
    // The player stays at the desk: the car is the mechanic's.
    ASSERT_TRUE(Wait([&] { return bay->Car() != nullptr; }, 1800));
    auto* car = dynamic_cast<CarActor*>(bay->Car());
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(Wait([&] { return !car->Markers().empty(); }, 1800));
    // He takes one of its pads and walks onto it.
    AssistantActor* mechanic = staff->FindAssistant("Mechanic");
    ASSERT_TRUE(Wait([&] { return mechanic->ReservedMarker() != nullptr; }, 600)) << "the mechanic takes a pad";
    MarkerActor* pad = mechanic->ReservedMarker();
    const auto& pads = car->Markers();
    EXPECT_NE(std::find(pads.begin(), pads.end(), pad), pads.end()) << "a pad of the car in his bay";
    EXPECT_TRUE(Wait([&] { return GroundDistance(pad->GetTransform()->Position(), mechanic->GetTransform()->Position()) < 0.5f; }, 1800))
        << "he stands on it";
    // He repairs the car alone: every pad is filled and the job is done without the player.
    int finished = 0;
    Engine::ScopedSubscription jobs = CarActor::JobFinishedStatic().Subscribe([&](CarActor* done) { finished += done == car; });
    EXPECT_TRUE(Wait([&] { return finished > 0; }, 3600)) << "the mechanic finishes the car's job";
    EXPECT_EQ(fixedByPlayer, 0);
}

}  // namespace
