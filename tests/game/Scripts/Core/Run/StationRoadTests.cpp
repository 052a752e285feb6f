// The authored station run whole: one client followed from its spawn to its car driving out, with
// the player steered by stick input, and a hired mechanic repairing a car on his own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cash/CashContainer.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Staff/AssistantActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "game/Scripts/ShippedServicesHost.h"

namespace {

using namespace Geartide;

constexpr const char* OwnedBay = "Bay 1";

// The shipped core with saved records set up beforehand, the player bound to a stick of the test's
// own, and helpers that steer him and wait on the station.
class StationRoad : public ::testing::Test {
protected:
    void SetUp() override {
        host.StartServices();
        Engine::Random::InitState(7);
        data = Tools::Services::FindService<DataService>();
        ASSERT_NE(data, nullptr);
        // A returning player's station: the rest room is bought.
        data->Core()->OnRoomUpgraded("RestRoom", 1);
    }

    void TearDown() override {
        if (HasFailure())
            for (const auto& entry : host.Log())
                if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                    ADD_FAILURE() << entry.message;
    }

    void RunCore() {
        bool inited = false;
        Engine::ScopedSubscription sub = WorldManager::RunnerInited.Subscribe([&](BaseCoreController*) { inited = true; });
        WorldManager::Run();
        ASSERT_TRUE(host.RunUntil([&] { return inited; }, 600));
        core = WorldManager::CoreController();
        player = core->Character();
        ASSERT_NE(player, nullptr);
        // What the in-game page's joystick is to the character.
        stick = Engine::SceneObject::Create("Stick")->AddComponent<Stick>();
        player->Init(stick);
        clients = core->GetSystem<ClientsQueueSystem>();
        boxes = core->GetSystem<BoxSystem>();
        ASSERT_NE(clients, nullptr);
        ASSERT_NE(boxes, nullptr);
        reception = core->Location()->GetTransform()->Find("Reception")->GetComponent<RegistrationTableContainer>();
        ASSERT_NE(reception, nullptr);
        bay = boxes->GetBox(OwnedBay);
        ASSERT_NE(bay, nullptr);
        ASSERT_TRUE(host.RunUntil([&] { return bay->Level() == 1 && !bay->IsInUpgrade(); }, 600)) << "the owned bay opens";
    }

    // The stick deflection that walks the player along a world direction on the ground.
    glm::vec2 TouchFor(glm::vec3 direction) {
        if (Engine::Camera* camera = player->Camera()) {
            glm::quat yaw = camera->GetTransform()->Rotation();
            glm::vec3 forward = yaw * glm::vec3(0, 0, 1);
            const float angle = std::atan2(forward.x, forward.z);
            direction = glm::angleAxis(-angle, glm::vec3(0, 1, 0)) * direction;
        }
        return {direction.x, direction.z};
    }

    // Steers the player through the points in turn; false when he does not get there in time.
    bool WalkTo(std::vector<glm::vec3> points, int maxFrames = 1200) {
        for (const glm::vec3& target : points) {
            const bool reached = host.RunUntil(
                [&] {
                    glm::vec3 to = target - player->Position();
                    to.y = 0;
                    const float distance = glm::length(to);
                    if (distance < 0.25f) return true;
                    const float deflection = std::min(1.0f, 0.15f + distance / 4);
                    stick->InputHandled.Raise(InputData(InputState::Hold, TouchFor(to / distance * deflection)));
                    return false;
                },
                maxFrames);
            if (!reached) return false;
        }
        stick->InputHandled.Raise(InputData(InputState::UnPress, {0, 0}));
        host.RunFrames(2);
        return true;
    }

    bool Wait(const std::function<bool()>& until, int maxFrames) { return host.RunUntil(until, maxFrames); }

    int32_t Bucks() const { return data->Player()->Bucks(); }
    // The wallet as its file on disk holds it.
    int32_t SavedBucks() const {
        auto saved = Data::Storage::LoadData<Data::PlayerData>(data->Player()->RelativeFilePath());
        return saved ? static_cast<int32_t>(saved->Bucks) : -1;
    }

    ClientActor* FirstClient() const {
        const auto& active = clients->ActiveClients();
        return active.empty() ? nullptr : active.front();
    }
    RegistrationTable* PlayerDesk() const { return reception->Desks().empty() ? nullptr : reception->Desks().front().Get(); }
    glm::vec3 PadPosition() const { return PlayerDesk()->Marker()->GetTransform()->Position(); }
    // From anywhere in the front half of the station to the desk pad, round the desks' backs.
    std::vector<glm::vec3> RouteToDesk() const {
        const glm::vec3 pad = PadPosition();
        return {{player->Position().x, 0, 2.5f}, {pad.x, 0, 2.5f}, pad};
    }
    std::vector<glm::vec3> RouteToBay(const glm::vec3& target) const {
        const glm::vec3 mouth = bay->Transform()->Position() + glm::vec3(0, 0, 6);
        return {{player->Position().x, 0, 2.5f}, {mouth.x, 0, 2.5f}, mouth, target};
    }

    TestSupport::ShippedServicesHost host{Engine::TestHost::DefaultOptions(), true};
    DataService* data = nullptr;
    BaseCoreController* core = nullptr;
    MainCharacterController* player = nullptr;
    Stick* stick = nullptr;
    ClientsQueueSystem* clients = nullptr;
    BoxSystem* boxes = nullptr;
    RegistrationTableContainer* reception = nullptr;
    BoxContainerActor* bay = nullptr;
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

    // The client waits in the bought rest room.
    auto chairs = core->Location()->GetTransform()->Find("RestRoom")->GetSceneObject()->GetComponentsInChildren<ChairActor>(true);
    ASSERT_FALSE(chairs.empty());
    EXPECT_TRUE(Wait([&] { return std::any_of(chairs.begin(), chairs.end(), [&](ChairActor* c) { return c->Contains(client); }); }, 3600))
        << "seated in the rest room";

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
    auto distance = [&] {
        glm::vec3 to = pad->GetTransform()->Position() - mechanic->GetTransform()->Position();
        to.y = 0;
        return glm::length(to);
    };
    EXPECT_TRUE(Wait([&] { return distance() < 0.5f; }, 1800)) << "he stands on it";
    // He repairs the car alone: every pad is filled and the job is done without the player.
    int finished = 0;
    Engine::ScopedSubscription jobs = CarActor::JobFinishedStatic().Subscribe([&](CarActor* done) { finished += done == car; });
    EXPECT_TRUE(Wait([&] { return finished > 0; }, 3600)) << "the mechanic finishes the car's job";
    EXPECT_EQ(fixedByPlayer, 0);
}

}  // namespace
