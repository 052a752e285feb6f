// Snack machines: the client line, sales that use a charge each and pay onto the machine's own
// pile, refills from carriers at the pad, and a client taken away while it buys.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Template.h"
#include "Native/Vibrator.h"
#include "Scripts/Agents/AgentTypes.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/ICashPile.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/Registration/CoreTypes.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"
#include "VibrationFeedback/Vibrator.h"
#include "World/SceneActor.h"
#include "World/World.h"
#include "game/Scripts/Core/AgentsInteractables/AgentPlacesTestSupport.h"
#include "game/Scripts/Core/AgentsInteractables/RoutingDoubles.h"
#include "game/Scripts/Core/Carriable/CarrierTestSupport.h"
#include "support/NavigationFixture.h"

namespace AgentPlacesTests {
namespace {

using CarrierTests::PlayerStack;
using Geartide::BaseCarryController;
using Geartide::CarriableType;
using Geartide::ClientActor;
using ::testing::ElementsAre;

// The money dropped on it.
class RecordingPile : public Brannock::SceneActor, public Geartide::ICashPile {
    // Together with the registration in SetUp, this lets MachineTemplate name the type by its
    // string.
    ENGINE_COMPONENT(RecordingPile)
public:
    RecordingPile() = default;
    // Copies the bases but not the drops, so a copied pile starts with none recorded. IActor is a
    // virtual base, which the most derived class has to initialise itself; that is why it is
    // listed next to SceneActor.
    RecordingPile(const RecordingPile& other) : IActor(other), SceneActor(other), ICashPile(other) {}
    // Keeps one amount per drop in the order of arrival, so a test sees both how many payments
    // came and what each was worth. The position is ignored.
    void DropMoney(const glm::vec3&, const Geartide::GameResource& reward) override { drops.push_back(reward.Amount()); }
    std::vector<int> drops;
};

// The router needs location points to be built. These are all null, so a test has to give each
// client somewhere to go: the machine, a chair in a room or an explicit target.
class NoPoints : public Geartide::ILocationPoints {
public:
    Engine::Transform* ClientsContainer() const override { return nullptr; }
    Engine::Transform* ClientsSpawnPoint() const override { return nullptr; }
    Engine::Transform* ClientsEntryPoint() const override { return nullptr; }
    Engine::Transform* DefaultClientPoint() const override { return nullptr; }
};

// References are resolved by child name, so renaming a child means changing its "ref" too.
// PadVolume is the one volume not wired here; SetUp hands it to the pad. The queue capacity of 3
// is what lets three clients fill the line.
constexpr const char* MachineTemplate = R"({
  "name": "Vending",
  "components": [ { "type": "VendingActor", "fields": {
    "_id": "vending-1", "_queueCapacity": 3,
    "_clientPoint": { "ref": "Point" },
    "_cashContainer": { "ref": "Pile", "component": "RecordingPile" },
    "_triggerDetector": { "ref": "Volume", "component": "TriggerDetector" },
    "_marker": { "ref": "Pad", "component": "UnloadingProgressMarkerActor" } } } ],
  "children": [
    { "name": "Point", "position": [0, 0, 3] },
    { "name": "Volume", "components": [ { "type": "TriggerDetector" } ] },
    { "name": "Pad", "components": [ { "type": "UnloadingProgressMarkerActor" } ],
      "children": [ { "name": "PadVolume", "components": [ { "type": "TriggerDetector" } ] } ] },
    { "name": "Pile", "components": [ { "type": "RecordingPile" } ] }
  ]
})";

// A machine at (-3, 0, 1) with its line from (-3, 0, 4) towards -z; a load is 2 snacks at 7 bucks.
class VendingTest : public CarrierTests::CarrierTest {
protected:
    // Keeps the base fixture's constants and replaces two, so the tests can count on 2 charges
    // from one snack and a payment of 7 per sale.
    nlohmann::json ConstantsJson() const override {
        nlohmann::json json = CarrierTest::ConstantsJson();
        json["_customersPerLoad"] = 2;
        json["_snackPrice"] = 7;
        return json;
    }
    void SetUp() override {
        CarrierTest::SetUp();
        // The template names its components by string, so every type in it has to be registered
        // before it is instantiated below.
        TestSupport::RegisterTypes(&Geartide::RegisterAgentTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterStationTypes);
        ENGINE_REGISTER_COMPONENT(RecordingPile);
        detectors = world.AddSystem<Geartide::DetectorSystem>();
        updates = world.AddSystem<Geartide::UpdateSystem>();
        rooms = world.AddSystem<Doubles::Rooms>();
        router = world.AddSystem<Geartide::AgentsBehaviourSystem>(location);
        TestSupport::NavigationFixture::Instantiate();
        // Subscribed before the machine is created, because a never stocked machine reports itself
        // empty while it is being set up. That report is the leading false the tests expect in
        // overs. The event is static and not tied to one machine.
        over = Geartide::RechargeableInteractableActor::ChargesOver().Subscribe(
            [this](Geartide::RechargeableInteractableActor*, bool sale) { overs.push_back(sale); });

        auto* o = Engine::Template(nlohmann::json::parse(MachineTemplate), "Vending")
                      .Instantiate(glm::vec3(-3, 0, 1), glm::quat(1, 0, 0, 0));
        machine = o->GetComponent<Geartide::VendingActor>();
        machine->SetType(CarriableType::Snack);
        pad = machine->Marker();
        pad->SetType(CarriableType::Snack);
        padVolume = pad->GetTransform()->Find("PadVolume")->GetSceneObject()->GetComponent<Geartide::TriggerDetector>();
        // The pad gets its type and its trigger volume before the machine joins the world.
        pad->SetTriggers({padVolume});
        pile = o->GetComponentInChildren<RecordingPile>();
        world.AddActor(machine).Result();
        sales = machine->InteractionFinished.Subscribe(
            [this](Geartide::BaseAgentInteractableActor*, Geartide::AgentActor*) { ++sold; });
    }
    // Ends the router while location, which it was built on, still exists; location is declared
    // after world and would otherwise be destroyed first.
    void TearDown() override { world.Dispose(); }

    // Clients start on the line's own x of -3 and behind it, so a larger z means a shorter walk to
    // the point at z 4. From -2 it is 6 units, from -3 it is 7.
    ClientActor* Client(float z) {
        auto* client = MakeAgent<ClientActor>("ClientActor", {-3, 0, z});
        world.AddActor(client).Result();
        return client;
    }
    // Into the machine's volume and onto its pad.
    void Enter(BaseCarryController* carrier) {
        // The contacts are reported by hand with the carrier's collider. Both are needed: the
        // machine's volume puts the carrier on the list of those who can give, and the pad's
        // volume starts the filling.
        auto& body = *carrier->GetComponent<Engine::Collider>();
        machine->TriggerTransform()->GetSceneObject()->GetComponent<Geartide::TriggerDetector>()->OnTriggerEnter(body);
        padVolume->OnTriggerEnter(body);
    }
    // World frames of 0.02 s stepped by hand (contacts, agents and pads, the places), each followed
    // by an engine frame; up to a minute of them.
    bool Until(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // the loop stops at the first step that meets it. It is called once more for the result,
        // so it must not change anything itself.
        for (int i = 0; i < 3000 && !done(); ++i) {
            detectors->ManualUpdate(0.02f);
            updates->ManualUpdate(0.02f);
            router->ManualUpdate(0.02f);
            host->RunFrames(1, 0.02f);
        }
        return done();
    }

    Brannock::World world;
    NoPoints location;
    Geartide::DetectorSystem* detectors = nullptr;
    Geartide::UpdateSystem* updates = nullptr;
    Doubles::Rooms* rooms = nullptr;
    Geartide::AgentsBehaviourSystem* router = nullptr;
    Geartide::VendingActor* machine = nullptr;
    Geartide::UnloadingProgressMarkerActor* pad = nullptr;
    Geartide::TriggerDetector* padVolume = nullptr;
    RecordingPile* pile = nullptr;
    // One entry each time a machine reports that it has no charges: true when a sale used up the
    // last one, false when it was empty for another reason.
    std::vector<bool> overs;
    int sold = 0;
    // Declared last so that they are destroyed first, before overs and sold, which their callbacks
    // write to.
    Engine::ScopedSubscription over, sales;
};

TEST_F(VendingTest, AMachineThatNeverRefilledLeavesTheWorldQuietly) {
    EXPECT_NO_THROW(machine->Dispose());
    // The cast gives the pointer the type the world's list holds, so the two can be compared.
    EXPECT_EQ(std::count(world.Actors().begin(), world.Actors().end(), static_cast<Brannock::IActor*>(machine)), 0);
}

// Three clients meet one snack, worth 2 charges: the first two buy at 7 each and the third stays
// in line at an empty machine.
TEST_F(VendingTest, ARefillServesExactlyOneLoadAndTheLastSaleShowsThePad) {
    EXPECT_TRUE(machine->IsEmpty()) << "never stocked";
    EXPECT_THAT(overs, ElementsAre(false));
    EXPECT_TRUE(pad->IsShown());

    std::vector<ClientActor*> clients;
    for (int i = 0; i < 3; ++i) {
        // They start at z -2, -3 and -4, so the order of walking distance is also the order in
        // which they were sent.
        clients.push_back(Client(-2 - static_cast<float>(i)));
        machine->MoveToTarget(clients.back());
    }
    EXPECT_TRUE(machine->IsOccupied()) << "three in line or walking fill it";
    EXPECT_EQ(*clients[2]->TargetPosition, glm::vec3(-3, 0, 1)) << "place 2 stands 3 units behind the point";
    // Queue holds only clients who have reached their place, while IsOccupied above already
    // counted those still walking. Hence the wait here and none there.
    ASSERT_TRUE(Until([&] { return machine->Queue().size() == 3; }));
    EXPECT_EQ(sold, 0) << "an empty machine keeps its line waiting";

    auto* keeper = AddKeeper("Keeper", 2, {CarriableType::Snack});
    world.AddActor(keeper).Result();
    Enter(keeper);
    // The first sale starts as soon as the load arrives, so either sign ends the wait.
    ASSERT_TRUE(Until([&] { return !machine->IsEmpty() || machine->IsWorking; }));
    EXPECT_EQ(keeper->CarriedItemsCount(), 0);
    EXPECT_TRUE(machine->IsWorking) << "the first in line is served at once";
    // A charge is taken when a sale starts, not when it ends: the load of 2 less the one now being
    // sold leaves 1, and the router's count agrees.
    EXPECT_EQ(machine->CurrentChargesAmount(), 1);
    EXPECT_EQ(router->GetSnacksCount(), 1);

    ASSERT_TRUE(Until([&] { return sold == 2; }));
    EXPECT_TRUE(machine->IsEmpty());
    EXPECT_FALSE(machine->IsWorking);
    // The false dates from the setup. The true comes once, from the second sale, though the
    // machine has sold twice.
    EXPECT_THAT(overs, ElementsAre(false, true));
    // The money may land after the sale has been counted, so the pile gets a wait of its own.
    EXPECT_TRUE(Until([&] { return pile->drops.size() == 2; }));
    EXPECT_THAT(pile->drops, ElementsAre(7, 7));
    // The line is in the order of arrival: the one that came last still waits, not busy.
    ASSERT_EQ(machine->Queue().size(), 1u);
    EXPECT_FALSE(machine->IsAgentBusy(machine->Queue()[0])) << "nothing left to sell it";
}

TEST_F(VendingTest, ThePlayerWithASnackGoesFirstAndOneWithoutNeverGivesAnything) {
    // The vibration switch lives in the saved settings.
    Geartide::DataService data;
    Geartide::Tools::Services::RegisterService(data);
    Brannock::Progresses progresses;
    data.OnRegistered(progresses).Forget();
    // Gives the vibration calls a provider whose effects can be read back from the native recorder
    // below.
    Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
    world.AddSystem<Geartide::Core::Systems::VibrationSystem>();
    auto* keeper = AddKeeper("Keeper", 2, {CarriableType::Snack});
    PlayerStack* emptyHanded = AddCarrier<PlayerStack>("Player", 2);
    PlayerStack* withSnack = AddCarrier<PlayerStack>("Snacker", 2, {CarriableType::Snack});
    // They enter as empty-handed player, storekeeper, player with a snack, an order chosen to
    // differ from the expected list.
    for (BaseCarryController* c : std::vector<BaseCarryController*>{emptyHanded, keeper, withSnack}) {
        world.AddActor(c).Result();
        machine->TriggerTransform()->GetSceneObject()->GetComponent<Geartide::TriggerDetector>()->OnTriggerEnter(
            *c->GetComponent<Engine::Collider>());
    }
    // Contacts are handled in the detector system's step, so one is run before the list is read.
    detectors->ManualUpdate(0.02f);
    // The player with a snack moves to the front although it came last. The empty-handed player
    // gets no such priority and stays ahead of the storekeeper only because it entered earlier.
    EXPECT_THAT(machine->CarryControllers(), ElementsAre(withSnack, emptyHanded, keeper));

    // The pad fills for the storekeeper; the empty-handed player listed ahead of it gives nothing.
    host->RunFrames(1);
    const std::size_t felt = Native::Vibrator::Get().Records().size();  // the snacks handed out above
    // Only the storekeeper steps on the pad. Whoever stands there starts the filling, but the
    // snack is taken from the first listed carrier that has one, here the player, so the
    // storekeeper keeps its own.
    padVolume->OnTriggerEnter(*keeper->GetComponent<Engine::Collider>());
    ASSERT_TRUE(Until([&] { return !machine->IsEmpty(); }));
    EXPECT_EQ(machine->CurrentChargesAmount(), 2);
    EXPECT_EQ(emptyHanded->CarriedItemsCount(), 0);
    EXPECT_EQ(withSnack->CarriedItemsCount(), 0) << "the first listed carrier with a snack gave it";
    EXPECT_EQ(keeper->CarriedItemsCount(), 1);
    EXPECT_TRUE(machine->IsRefillByPlayer);
    const Native::VibrationRecord light{Native::VibrationRecord::Kind::Effect, {0, 20}, {0, 40}, -1};
    ASSERT_EQ(Native::Vibrator::Get().Records().size(), felt + 1) << "the player's refill is felt";
    EXPECT_EQ(Native::Vibrator::Get().Records().back(), light);
}

// A request for a client that is buying has to wait: the sale ends first, then the start action
// runs once and the client gets its new target.
TEST_F(VendingTest, AClientTakenWhileItBuysFinishesThenSetsOffWithItsStartAction) {
    // Stocked directly, without carriers. Two charges, because the second client further down
    // needs one as well.
    machine->SetCurrentChargesAmount(2);
    ClientActor* client = Client(-2);
    machine->MoveToTarget(client);
    ASSERT_TRUE(Until([&] { return machine->IsWorking; }));
    EXPECT_TRUE(AnimatorOf(client)->GetBool(Geartide::VendingActor::VendingId));
    ASSERT_TRUE(machine->IsAgentBusy(client));

    int started = 0;
    const glm::vec3 car(6, 0, 3);
    // Runs when the client really sets off, not when the request is made. It counts its calls, so
    // a second run would show up as 2.
    router->RequestAgent(client, car, [&] {
        ++started;
        client->SetState(Geartide::ClientState::MoveToCar);
    }, nullptr);
    EXPECT_EQ(started, 0) << "deferred until the purchase ends";
    EXPECT_NE(client->TargetPosition, car);

    ASSERT_TRUE(Until([&] { return sold == 1; }));
    // The wait stops at the first step in which the sale is counted, so the start action and the
    // new target have to come in that same step.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(client->TargetPosition, car);
    EXPECT_FALSE(machine->Contains(client));
    EXPECT_FALSE(AnimatorOf(client)->GetBool(Geartide::VendingActor::VendingId));
    EXPECT_TRUE(Until([&] { return pile->drops.size() == 1; }));

    // Its subscription ended with the walk to the car: a later state change touches no line.
    ClientActor* next = Client(-3);
    machine->MoveToTarget(next);
    ASSERT_TRUE(Until([&] { return machine->IsWorking; }));
    // The first client has left the machine. If the machine still listened to it, this change
    // could disturb the sale now running for the next one.
    client->SetState(Geartide::ClientState::ExitCTO);
    EXPECT_TRUE(machine->IsWorking) << "the sale to the next client goes on";
}

TEST_F(VendingTest, AStorekeeperIsServedAfterAPlayerWithASnackAndBeforeOneWithout) {
    // What the player brings and whether it is the one to give; the storekeeper has a snack in
    // both cases.
    struct Case {
        const char* name;
        bool playerHasSnack;
        bool playerGives;
    };
    const Case cases[] = {{"with a snack", true, true}, {"without", false, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The carriers of the first case are not removed from the world, so the second case makes
        // its own under other names.
        const std::string tag = std::to_string(n++);
        // The first case leaves a load behind. Without this reset the wait for a machine that is
        // not empty would succeed at once in the second case and prove nothing.
        machine->SetCurrentChargesAmount(0);
        machine->ShowMarker(false);
        auto* keeper = AddKeeper("Keeper" + tag, 2, {CarriableType::Snack});
        PlayerStack* player = c.playerHasSnack ? AddCarrier<PlayerStack>("Player" + tag, 2, {CarriableType::Snack})
                                               : AddCarrier<PlayerStack>("Player" + tag, 2);
        // The storekeeper enters first in both cases, so when the player is listed ahead of it,
        // that is due to the snack and not to arrival.
        for (BaseCarryController* carrier : std::vector<BaseCarryController*>{keeper, player}) {
            world.AddActor(carrier).Result();
            machine->TriggerTransform()->GetSceneObject()->GetComponent<Geartide::TriggerDetector>()->OnTriggerEnter(
                *carrier->GetComponent<Engine::Collider>());
        }
        detectors->ManualUpdate(0.02f);
        if (c.playerHasSnack) {
            EXPECT_THAT(machine->CarryControllers(), ElementsAre(player, keeper));
        } else {
            EXPECT_THAT(machine->CarryControllers(), ElementsAre(keeper, player));
        }
        padVolume->OnTriggerEnter(*keeper->GetComponent<Engine::Collider>());
        ASSERT_TRUE(Until([&] { return !machine->IsEmpty(); }));
        EXPECT_EQ(player->CarriedItemsCount(), 0);
        // One snack makes a whole load, so just one carrier gives. If the player gave, the
        // storekeeper still holds 1; otherwise it holds 0.
        EXPECT_EQ(keeper->CarriedItemsCount(), c.playerGives ? 1 : 0);
        EXPECT_EQ(machine->IsRefillByPlayer, c.playerGives);
        // The refill empties the list, so the second case does not find the first case's carriers
        // on it.
        EXPECT_TRUE(machine->CarryControllers().empty());
        // Takes this storekeeper off the pad, so it cannot start the filling in the next case.
        padVolume->OnTriggerExit(*keeper->GetComponent<Engine::Collider>());
    }
}

TEST_F(VendingTest, AClientTakenDuringTheLastSaleWaitsForItsEndAndKeepsNoSeat) {
    // One seat in the room clients are sent to after a purchase.
    Doubles::Slot* room = rooms->Add(Geartide::RoomType::Rest, "", 0, {3, 0, 1});
    // A single seat, so a booking wrongly kept for the leaving client would turn the next one
    // away.
    Geartide::ChairActor* chair = Doubles::MakeChair(world, {3, 0, 1}, 1);
    room->places.push_back(chair);
    // With one charge the machine is already empty while its sale is still running, and that is
    // the state this test is about.
    machine->SetCurrentChargesAmount(1);
    ClientActor* client = Client(-2);
    machine->MoveToTarget(client);
    ASSERT_TRUE(Until([&] { return machine->IsWorking; }));
    ASSERT_TRUE(machine->IsEmpty()) << "the sale took the last charge";
    // Being busy has to follow the running sale and not the charges left; otherwise the request
    // below would cut the purchase short.
    EXPECT_TRUE(machine->IsAgentBusy(client)) << "still buying";

    int started = 0;
    const glm::vec3 car(6, 0, 3);
    router->RequestAgent(client, car, [&] {
        ++started;
        client->SetState(Geartide::ClientState::MoveToCar);
    }, nullptr);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(sold, 0) << "the purchase is not cut short";

    ASSERT_TRUE(Until([&] { return sold == 1; }));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(client->TargetPosition, car);
    // A client done buying would normally be sent on to the room. The waiting request takes
    // precedence, so the seat must not be booked on the way.
    EXPECT_FALSE(chair->Contains(client)) << "no seat held for a client on its way to its car";
    EXPECT_FALSE(router->IsRouting(client));
    EXPECT_THAT(overs, ElementsAre(false, true));

    ClientActor* next = Client(-4);
    // Goes through the router like any other client. Getting the only seat shows that it was
    // really left free.
    router->HandleBehaviour(next);
    EXPECT_TRUE(chair->Contains(next)) << "the seat is free for the next client";
}

}  // namespace
}  // namespace AgentPlacesTests
