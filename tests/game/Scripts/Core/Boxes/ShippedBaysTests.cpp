// The bays of the first station's location as they ship: their sides, points and pads, the owned
// bay opening from its node of the road of unlocking, and its look's staff spot.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Boxes/BoxesAreaActor.h"
#include "Scripts/Core/Boxes/ChoosePopup.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "Scripts/UI/Popup/ChooseItem/BaseChooseItemView.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "game/Scripts/Core/AgentsInteractables/AgentPlacesTestSupport.h"
#include "game/Scripts/Core/AgentsInteractables/RoutingDoubles.h"
#include "support/ShippedServicesHost.h"

namespace {

using Geartide::AssetType;
using Geartide::BoxContainerActor;

// Checks the station's bays against the real shipped content rather than against hand-built
// objects. SetUp instantiates the location and finds its bay area, which is enough for the test
// that reads sides, points and pads. The tests that need a working bay call Open first, which
// starts the services, fills the world with systems and adds the area. They then run the host
// until the bay they ask for by id has reached its level. TearDown disposes the bays' pads and the
// bays before the world.
class ShippedBays : public ::testing::Test {
protected:
    void SetUp() override {
        root = host.InstantiateLocation();
        ASSERT_NE(root, nullptr);
        area = root->GetTransform()->Find("Boxes")->GetComponent<Geartide::BoxesAreaActor>();
        ASSERT_NE(area, nullptr);
    }
    // The pads' triggers leave the world while it is still there.
    void TearDown() override {
        // TearDown also runs after a fatal failure in SetUp, so the area can still be null here;
        // an empty list then stands in for its bays.
        for (const auto& bay : area ? area->Boxes() : std::vector<Engine::Ref<BoxContainerActor>>{}) {
            if (!bay) continue;
            bay->Marker()->Dispose();
            bay->PremiumMarker()->Dispose();
            bay->Dispose();
        }
        // Members are destroyed in reverse order, so the router's points would go before the
        // world. Disposing the world here ends it while they still exist.
        world.Dispose();
    }

    // Paths are relative to the location's root. A missing path is reported without stopping the
    // test and null is returned, so a caller that dereferences the result relies on the path being
    // there.
    Engine::Transform* Find(const std::string& path) const {
        Engine::Transform* t = root->GetTransform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }

    // The area in a world with the systems that open the owned bay.
    void Open() {
        // Services come first, then the systems, and the area last, so what the bays use is in
        // place when they enter the world.
        host.StartServices();
        Brannock::EngineEventsListener::CreateInstance();
        Brannock::SoundResources::AutoInit();
        world.AddSystem<Geartide::UpdateSystem>();
        world.AddSystem<Geartide::Triggers::TriggerSystem>()->Load();
        world.AddSystem<Geartide::MarkerSystem>();
        world.AddSystem<Geartide::Core::Systems::CameraSystem::CameraWorkSystem>();
        boxes = world.AddSystem<Geartide::BoxSystem>();
        auto added = world.AddActor(area);
        // Adding the area takes frames to finish, so the host is run until it has. A failed
        // assertion leaves just this method, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(host.RunUntil([&] { return added.IsCompleted(); }, 600));
        added.Result();
    }

    TestSupport::ShippedServicesHost host;
    Brannock::World world;
    // Null until Open has run.
    Geartide::BoxSystem* boxes = nullptr;
    // The router's points, kept until the world is disposed.
    std::unique_ptr<AgentPlacesTests::Doubles::Location> points;
    Engine::SceneObject* root = nullptr;
    Geartide::BoxesAreaActor* area = nullptr;
};

TEST_F(ShippedBays, EveryBayIsALeftOrRightBayWithItsOwnPointsAndPads) {
    const auto* location = root->GetComponent<Geartide::LocationActor>();
    ASSERT_NE(location, nullptr);
    const auto& actors = location->Actors();
    EXPECT_TRUE(std::any_of(actors.begin(), actors.end(), [&](const auto& a) { return a.Get() == area; }))
        << "the location brings the area into the world";

    const auto bays = root->GetComponentsInChildren<BoxContainerActor>(true);
    ASSERT_EQ(bays.size(), 3u);
    // Equal sizes let the loop below use one index for the expected sides, the area's list and the
    // bays found in the hierarchy.
    ASSERT_EQ(area->Boxes().size(), bays.size());
    const std::vector<AssetType> sides{AssetType::Left, AssetType::Right, AssetType::Left};
    for (std::size_t i = 0; i < bays.size(); ++i) {
        // Object names and ids differ: for i = 0 the object is "Box 1", its children are under
        // "Boxes/Box 1/" and its id is "Bay 1".
        const std::string name = "Box " + std::to_string(i + 1), at = "Boxes/" + name + "/";
        SCOPED_TRACE(name);
        BoxContainerActor* bay = area->Boxes()[i].Get();
        // This ties the index to the object's name; without it, sides[i] could be compared with
        // the wrong bay.
        ASSERT_EQ(bay, Find("Boxes/" + name)->GetComponent<BoxContainerActor>()) << "in area order";
        // A car can stand only in a left or a right bay.
        EXPECT_EQ(bay->AssetType(), sides[i]);
        EXPECT_EQ(bay->BoxId(), "Bay " + std::to_string(i + 1));
        ASSERT_NE(bay->Marker(), nullptr);
        EXPECT_EQ(bay->Marker()->GetTransform(), Find(at + "Marker"));
        EXPECT_EQ(bay->MarkerId(), bay->BoxId()) << "the pad that pays for the bay's levels";
        ASSERT_NE(bay->PremiumMarker(), nullptr);
        EXPECT_EQ(bay->PremiumMarker()->GetTransform()->Parent(), bay->GetTransform());
        ASSERT_NE(bay->GetBoxActor(), nullptr);
        EXPECT_NE(bay->GetBoxActor()->RepairSign(), nullptr);
        EXPECT_EQ(bay->SpawnPoint(), Find(at + "CarEnterPoint"));
        EXPECT_EQ(bay->CameraLookPoint(), Find(at + "CameraPoint"));
        EXPECT_EQ(bay->Transform()->Position(), Find(at + "CarPoint")->Position()) << "where the car parks";
        // Comparing with the earlier entries covers each pair once: the second bay against the
        // first, then the third against both.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(bay->PremiumId(), bays[j]->PremiumId());
    }
}

TEST_F(ShippedBays, TheOwnedBayOpensFromItsNodeAndTheOthersWaitForTheirPads) {
    ASSERT_NO_FATAL_FAILURE(Open());
    BoxContainerActor* owned = boxes->GetBox("Bay 1");
    ASSERT_NE(owned, nullptr);
    // Level 1 alone is not enough: the upgrade must also have ended before the bay is looked at as
    // a working one.
    ASSERT_TRUE(host.RunUntil([&] { return owned->Level() == 1 && !owned->IsInUpgrade(); }, 600));
    EXPECT_EQ(boxes->FindEmptyBox(), owned);
    ASSERT_NE(owned->GetBoxActor()->View(), nullptr) << "the bought look";
    // Its car parks between the bay's walls.
    struct Car : Geartide::IParkedCar {
        Engine::Transform* SpawnPoint() const override { return nullptr; }
        void OnClientReachedCar() override {}
        float Length() const override { return 4; }
        void PlayFinishVfx() override {}
    } car;
    const float x = owned->Transform()->Position().x;
    // One call would not show a position that varies between calls, so fifty are checked. With the
    // bay at x = 10, each must lie strictly between 7 and 13.
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 p = owned->GetCarTargetPosition(car);
        ASSERT_GT(p.x, x - 3);
        ASSERT_LT(p.x, x + 3);
    }

    for (const char* id : {"Bay 2", "Bay 3"}) {
        SCOPED_TRACE(id);
        BoxContainerActor* bay = boxes->GetBox(id);
        ASSERT_NE(bay, nullptr);
        EXPECT_TRUE(bay->IsLocked());
        // A locked bay already has the trigger for its first level; it just has not fired. The
        // assertion stops the test before the next line would use a null trigger.
        ASSERT_NE(bay->NextLevelTrigger(), nullptr) << "its node for level 1";
        EXPECT_FALSE(bay->NextLevelTrigger()->IsTriggered());
    }
    EXPECT_NE(owned->NextLevelTrigger(), nullptr) << "its node for level 2";
}

// Every look of a working bay has a staff spot where the location marks the bay's mechanic's place;
// a mechanic with no work is sent to the spot of a free bay he serves, not back to his spawn.
TEST_F(ShippedBays, AFreeBaysLookOffersItsStaffSpotToAMechanicWithNoWork) {
    // The staff double is a component of the tests, registered before the agents that carry it are
    // made below.
    ENGINE_REGISTER_COMPONENT(AgentPlacesTests::Doubles::Staff);
    ASSERT_NO_FATAL_FAILURE(Open());
    BoxContainerActor* owned = boxes->GetBox("Bay 1");
    ASSERT_NE(owned, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return owned->Level() == 1 && !owned->IsInUpgrade(); }, 600));
    // The bay hands out its places asynchronously, so the result is read after the host has run it
    // to completion.
    auto found = owned->GetInteractables();
    ASSERT_TRUE(host.RunUntil([&] { return found.IsCompleted(); }, 60));
    const std::vector<Geartide::BaseAgentInteractableActor*> places = found.Result();
    ASSERT_EQ(places.size(), 1u);
    auto* spot = dynamic_cast<Geartide::AssistantsInteractableActor*>(places[0]);
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->InteractionPoint(), nullptr);
    EXPECT_LT(glm::distance(spot->InteractionPoint()->Position(), Find("Boxes/Box 1/MechanicPoint")->Position()), 1e-4f);
    EXPECT_FALSE(spot->IsOccupied());

    // The fixture owns the points because the router is given a reference to them and lives in the
    // world until TearDown; a local would be gone by then.
    points = std::make_unique<AgentPlacesTests::Doubles::Location>();
    auto* router = world.AddSystem<Geartide::AgentsBehaviourSystem>(*points);
    const glm::vec3 from = Find("Boxes/Box 1/ClientPoint")->Position();
    struct Case {
        const char* name;
        std::vector<std::string> groups;
        bool toSpot;
    };
    // The refused mechanic goes first, so the spot is still free for the second. The second lists
    // "Bay 2" before "Bay 1", so a match further down his groups has to count too.
    for (const Case& c : {Case{"another bay's", {"Bay 2"}, false}, Case{"this bay's", {"Bay 2", "Bay 1"}, true}}) {
        SCOPED_TRACE(c.name);
        auto* mechanic = AgentPlacesTests::MakeAgent<AgentPlacesTests::Doubles::Staff>("Staff", from);
        mechanic->groups = c.groups;
        world.AddActor(mechanic).Result();
        router->HandleBehaviour(mechanic);
        // The router waits for the bay's look before it decides.
        ASSERT_TRUE(host.RunUntil([&] { return spot->Contains(mechanic) || mechanic->toSpawn > 0; }, 30));
        EXPECT_EQ(spot->Contains(mechanic), c.toSpot);
        EXPECT_EQ(mechanic->toSpawn, c.toSpot ? 0 : 1);
        // A mechanic sent back to his spawn has no walk to the spot to follow.
        if (!c.toSpot) continue;
        ASSERT_TRUE(host.RunUntil([&] { return glm::distance(mechanic->GetTransform()->Position(), spot->InteractionPoint()->Position()) < 0.2f; }, 600))
            << "he walks onto it";
        world.RemoveActor(mechanic);
    }
}

// The owned bay's upgrade to level 2 opens the shipped design-choice popup with the shipped cards;
// the look taken is the one saved.
TEST_F(ShippedBays, TheOwnedBaysUpgradeSavesTheLookTakenInTheDesignPopup) {
    auto holders = Engine::Template::Load("UI/WindowsHolders");
    ASSERT_NE(holders, nullptr);
    holders->Instantiate(nullptr, false);
    ASSERT_NO_FATAL_FAILURE(Open());
    BoxContainerActor* owned = boxes->GetBox("Bay 1");
    ASSERT_NE(owned, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return owned->Level() == 1 && !owned->IsInUpgrade(); }, 600));

    // The shipped pad has no hide animation, so a filled pad clears itself before the trigger
    // system's next check; the level's trigger is fired as the purchase would.
    ASSERT_NE(owned->NextLevelTrigger(), nullptr);
    owned->NextLevelTrigger()->Trigger();
    // Gives the popup once it is active and has its three cards, and null before that, so waiting
    // on it also waits for the cards. It looks the popup up afresh at each call.
    const auto popup = [] {
        auto* shown = Geartide::PopupManager::GetPopup<Geartide::ChoosePopup>();
        return shown && shown->Views().size() == 3 && shown->GetSceneObject()->ActiveInHierarchy() ? shown : nullptr;
    };
    ASSERT_TRUE(host.RunUntil([&] { return popup() != nullptr; }, 600));
    EXPECT_EQ(popup()->Level(), 2);
    // The second card is taken, so the saved index should be 1, which differs from the first
    // card's 0.
    popup()->Views()[1]->GetButton()->OnClick();
    ASSERT_TRUE(host.RunUntil([&] { return owned->Level() == 2 && !owned->IsInUpgrade(); }, 600));
    auto* data = Geartide::Tools::Services::Get<Geartide::DataService>();
    const auto& record = data->Core()->GetData<Geartide::Data::BoxData>("Bay 1");
    // There is one saved index per level reached: entry 0 belongs to level 1 and entry 1 to the
    // level 2 look just chosen.
    ASSERT_EQ(record.AssetIndexes.size(), 2u);
    EXPECT_EQ(static_cast<int>(record.AssetIndexes[1]), 1);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
