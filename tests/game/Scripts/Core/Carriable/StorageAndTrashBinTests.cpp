// Storage shelves handing items out and trash bins taking them back, with the bins' markers
// following the player's stack.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Carriable/CarPartCarriableStorageActor.h"
#include "Scripts/Core/Carriable/SpringAdditionalEvents.h"
#include "Scripts/Core/Carriable/TrashBinActor.h"
#include "Scripts/Core/Carriable/VendingCarriableStorageActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Markers/LoadingProgressMarkerActor.h"
#include "Scripts/Core/Systems/TrashBinsSystem/TrashBinsSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Pool/CorePool.h"
#include "World/World.h"
#include "game/Scripts/Core/Carriable/CarrierTestSupport.h"
#include "game/Scripts/Core/Markers/MarkerTestSupport.h"

namespace CarriableTests {

namespace {

using Geartide::BaseCarryController;
using Geartide::CarriableType;
using CarrierTests::PlayerStack;
using MarkerTests::GateAnimation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shelves and bins in a world stepped by hand (contacts, then the pads), with the core pool
// holding carried items; pads load at 2 and unload at 4 a second, 0.1 s a frame.
class StationTest : public CarrierTests::CarrierTest {
protected:
    // The pool entry points to Templates/Item and the file written below supplies it, so the two
    // paths must agree. The component in that template has the same name as the pool's key.
    void AddContent() override {
        content.WriteResource("ObjectPool/CorePool",
                              {{"Items", {{"_dictionary", {{{"Key", "CarriableObjectActor"},
                                                            {"Value", {{"Count", 0}, {"Template", "Templates/Item"}}}}}}}}});
        // An output stream does not create missing folders, so the folder has to exist before the
        // file is opened.
        std::filesystem::create_directories(content.Path() / "Templates");
        std::ofstream(content.Path() / "Templates/Item.json")
            << R"({"name": "Item", "components": [{"type": "CarriableObjectActor"}]})";
    }
    // The base set-up runs first, since the pool is described by the test content. The systems are
    // added before any shelf, bin or player, so those find them when they enter the world.
    void SetUp() override {
        CarrierTest::SetUp();
        Brannock::ObjectPool::CorePool::Instance().InitPool();
        detectors = world.AddSystem<Geartide::DetectorSystem>();
        updates = world.AddSystem<Geartide::UpdateSystem>();
        bins = world.AddSystem<Geartide::Core::Systems::TrashBinsSystem>();
    }
    void TearDown() override { world.Dispose(); }

    // Builds a pad as a child of its owner, with its trigger volume one level deeper. For an owner
    // named "Shelf" the pad is "Shelf pad"; Pad() looks it up by that name, so the suffix must
    // stay the same in both.
    template <class Pad>
    Pad* MakePad(Engine::SceneObject* owner) {
        auto* o = Engine::SceneObject::Create(owner->Name() + " pad", owner->GetTransform());
        auto* pad = o->AddComponent<Pad>();
        auto* volume = Engine::SceneObject::Create(owner->Name() + " pad volume", o->GetTransform());
        pad->SetTriggers({volume->AddComponent<Geartide::TriggerDetector>()});
        return pad;
    }
    // This is the owner's own volume, apart from the one under its pad: the first puts a carrier
    // on the owner's list, the second drives the pad's progress.
    static Geartide::TriggerDetector* MakeVolume(Engine::SceneObject* owner) {
        return Engine::SceneObject::Create(owner->Name() + " volume", owner->GetTransform())
            ->AddComponent<Geartide::TriggerDetector>();
    }
    // Wires the shelf fully before it enters the world, then runs one frame for its start and
    // shows the pad. The shelf may come back inactive, as the car part shelf does while its
    // feature is locked.
    template <class Shelf>
    Shelf* AddShelf(CarriableType type) {
        auto* o = Engine::SceneObject::Create("Shelf");
        auto* shelf = o->AddComponent<Shelf>();
        shelf->SetType(type);
        shelf->SetTrigger(MakeVolume(o));
        auto* pad = MakePad<Geartide::LoadingProgressMarkerActor>(o);
        shelf->SetMarker(pad);
        auto* pin = Engine::SceneObject::Create("Pin", o->GetTransform());
        shelf->SetPinAnimation(pin->AddComponent<GateAnimation>());
        auto* start = Engine::SceneObject::Create("Start", o->GetTransform());
        start->GetTransform()->SetLocalPosition({0, 2, 0});
        shelf->SetAnimationStartPoint(start);
        world.AddActor(shelf).Result();
        host->RunFrames(1);  // its start
        pad->Show();
        return shelf;
    }
    // The marker animation sits on the bin's own object, so tests reach it with GetComponent on
    // the bin; a shelf's is on its "Pin" child instead.
    Geartide::TrashBinActor* AddBin() {
        auto* o = Engine::SceneObject::Create("Bin");
        auto* bin = o->AddComponent<Geartide::TrashBinActor>();
        bin->SetTriggerDetector(MakeVolume(o));
        auto* pad = MakePad<Geartide::TrashBinProgressMarkerActor>(o);
        bin->SetMarkerActor(pad);
        bin->SetMarkerAnimation(o->AddComponent<GateAnimation>());
        world.AddActor(bin).Result();
        host->RunFrames(1);
        pad->Show();
        return bin;
    }
    // Unlike AddCarrier alone, this also adds the stack to the world, which the test of the bins'
    // markers needs for its player.
    PlayerStack* AddPlayer(int capacity, std::vector<CarriableType> items = {}) {
        auto* player = AddCarrier<PlayerStack>("Player", capacity, std::move(items));
        world.AddActor(player).Result();
        return player;
    }
    // Onto the volume and the pad of a shelf or bin.
    static void Enter(Geartide::TriggerDetector* volume, Geartide::JobActor* pad, BaseCarryController* c) {
        auto& body = *c->GetComponent<Engine::Collider>();
        volume->OnTriggerEnter(body);
        // A null pad puts the carrier in the volume without starting any progress, so a test can
        // look at the list's order before an item moves.
        if (pad) pad->Triggers()[0].Get()->OnTriggerEnter(body);
    }
    // Mirrors Enter; pass the same pad, or null, so that each contact made is also ended.
    static void Exit(Geartide::TriggerDetector* volume, Geartide::JobActor* pad, BaseCarryController* c) {
        auto& body = *c->GetComponent<Engine::Collider>();
        volume->OnTriggerExit(body);
        if (pad) pad->Triggers()[0].Get()->OnTriggerExit(body);
    }
    static Geartide::TriggerDetector* Volume(Geartide::TrashBinActor* bin) {
        return bin->TriggerTransform()->GetSceneObject()->GetComponent<Geartide::TriggerDetector>();
    }
    static Geartide::TriggerDetector* Volume(Geartide::BaseCarriableStorageActor* shelf) {
        return shelf->TriggerTransform()->GetSceneObject()->GetComponent<Geartide::TriggerDetector>();
    }
    // Finds the pad by the name MakePad gave it, so it works for owners built by AddShelf and
    // AddBin.
    static Geartide::JobActor* Pad(Engine::Component* owner) {
        return owner->GetTransform()->Find(owner->GetSceneObject()->Name() + " pad")->GetSceneObject()->GetComponent<Geartide::JobActor>();
    }
    // World frames, each followed by an engine frame for the items' loads and arcs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Contacts are handled before the pads advance, so a carrier who has just entered or
            // left counts in the same frame.
            detectors->ManualUpdate(0.1f);
            updates->ManualUpdate(0.1f);
            host->RunFrames(1);
        }
    }

    Brannock::World world;
    // These pointers are set in SetUp from what the world returns, and TearDown disposes the
    // world, not them.
    Geartide::DetectorSystem* detectors = nullptr;
    Geartide::UpdateSystem* updates = nullptr;
    Geartide::Core::Systems::TrashBinsSystem* bins = nullptr;
};

TEST_F(StationTest, TheShelfListsThePlayerWithRoomFirstAndAFullPlayerLast) {
    auto* shelf = AddShelf<Geartide::VendingCarriableStorageActor>(CarriableType::Snack);
    auto* keeper = AddKeeper("Keeper", 2);
    PlayerStack* full = AddPlayer(1, {CarriableType::Snack});
    auto* roomy = AddCarrier<PlayerStack>("Roomy", 2);
    // The keeper enters twice but is listed once below. The order of entering, keeper, full,
    // roomy, also differs from the expected order, so the list must have been sorted.
    for (BaseCarryController* c : std::vector<BaseCarryController*>{keeper, full, roomy, keeper}) Enter(Volume(shelf), nullptr, c);
    detectors->ManualUpdate(0.1f);
    EXPECT_THAT(shelf->CarryControllers(), ElementsAre(roomy, keeper, full));
}

TEST_F(StationTest, EachFillHandsOneItemToTheFirstCarrierWhoLeavesTheListWhenFull) {
    auto* shelf = AddShelf<Geartide::VendingCarriableStorageActor>(CarriableType::Snack);
    int carried = 0;
    shelf->Carried.Subscribe([&] { ++carried; });
    auto* keeper = AddKeeper("Keeper", 2);
    Enter(Volume(shelf), Pad(shelf), keeper);
    // Each check steps the world by one frame itself, because the host's frames alone do not
    // update the detectors and pads.
    ASSERT_TRUE(RunUntil([&] {
        Frames(1);
        return carried == 2;
    }));
    Frames(3);
    EXPECT_EQ(carried, 2);
    ASSERT_EQ(keeper->CarriedItemsCount(), 2);
    EXPECT_EQ(keeper->Items()[0]->Type(), CarriableType::Snack);
    EXPECT_THAT(shelf->CarryControllers(), IsEmpty()) << "full, it is served again only after a new enter";

    // Room again while still standing there: nothing until it comes back.
    Engine::Object::Destroy(keeper->GetTopObject()->GetSceneObject());
    // Ten frames make 1 s, time for two fills at 2 a second, so a keeper still being served would
    // have shown up in the count.
    Frames(10);
    EXPECT_EQ(carried, 2);
    Exit(Volume(shelf), Pad(shelf), keeper);
    // The frame between leaving and entering lets the exit be handled by itself before the new
    // contact.
    Frames(1);
    Enter(Volume(shelf), Pad(shelf), keeper);
    ASSERT_TRUE(RunUntil([&] {
        Frames(1);
        return carried == 3;
    }));
}

TEST_F(StationTest, TheBinTakesTopItemsUntilTheStackIsEmptyThePlayerWithItemsFirst) {
    Geartide::TrashBinActor* bin = AddBin();
    int dropped = 0;
    // The event belongs to the class and outlives this test, while the counter is a local, so the
    // subscription is scoped to end with it.
    Engine::ScopedSubscription counting = Geartide::TrashBinActor::ObjectDropped().Subscribe([&] { ++dropped; });
    auto* keeper = AddKeeper("Keeper", 3, {CarriableType::Piston, CarriableType::Snack});
    PlayerStack* empty = AddPlayer(3);
    Enter(Volume(bin), nullptr, keeper);
    Enter(Volume(bin), nullptr, empty);
    auto* loaded = AddCarrier<PlayerStack>("Loaded", 3, {CarriableType::Snack});
    Enter(Volume(bin), nullptr, loaded);
    detectors->ManualUpdate(0.1f);
    EXPECT_THAT(bin->CarryControllers(), ElementsAre(loaded, keeper, empty));
    // With both players gone, the keeper is the one carrier left, and the drops below can be
    // counted on his stack.
    Exit(Volume(bin), nullptr, loaded);
    Exit(Volume(bin), nullptr, empty);

    Geartide::CarriableObjectActor* top = keeper->TopObject();
    // He is already in the bin's volume, so just the pad's trigger is entered.
    Pad(bin)->Triggers()[0].Get()->OnTriggerEnter(*keeper->GetComponent<Engine::Collider>());
    // At 4 a second each 0.1 s frame adds 0.4, so the pad passes 1 on the third frame (0.4, 0.8,
    // 1.2) and one item drops.
    Frames(3);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(keeper->CarriedItemsCount(), 1);
    EXPECT_NE(keeper->TopObject(), top) << "the top item goes first";
    Frames(3);
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(keeper->CarriedItemsCount(), 0);
    // A carrier emptied by the bin leaves its list, although one who walks in with nothing is
    // listed last, as seen above.
    EXPECT_THAT(bin->CarryControllers(), IsEmpty());
}

TEST_F(StationTest, BinMarkersShowWhileThePlayerCarriesAnything) {
    Geartide::TrashBinActor* first = AddBin();
    EXPECT_FALSE(first->IsMarkerShown());
    PlayerStack* player = AddPlayer(3);
    auto* gate = first->GetComponent<GateAnimation>();

    // No frame is run between adding the item and the check, so the marker has to follow the stack
    // within the call.
    player->Add(MakeItem(CarriableType::Snack));
    EXPECT_TRUE(first->IsMarkerShown());
    EXPECT_EQ(gate->shows, 1) << "animated";
    player->Add(MakeItem(CarriableType::Snack));
    EXPECT_EQ(gate->shows, 1) << "only the first item changes the state";

    Geartide::TrashBinActor* late = AddBin();
    EXPECT_TRUE(late->IsMarkerShown());
    EXPECT_EQ(late->GetComponent<GateAnimation>()->shows, 0) << "shown at once";
    EXPECT_TRUE(late->GetComponent<GateAnimation>()->shown);

    // Of two items one is left, so the markers stay; destroying the second empties the stack and
    // hides them on both bins.
    Engine::Object::Destroy(player->GetTopObject()->GetSceneObject());
    EXPECT_TRUE(first->IsMarkerShown());
    Engine::Object::Destroy(player->GetTopObject()->GetSceneObject());
    EXPECT_FALSE(first->IsMarkerShown());
    EXPECT_FALSE(late->IsMarkerShown());
    EXPECT_EQ(gate->hides, 1);
}

TEST_F(StationTest, TheCarPartShelfOpensWithItsFeatureOnly) {
    MarkerTests::Features features;
    // The features are registered before the shelf is added, as the shelf's state at its start
    // depends on them.
    Geartide::Tools::Services::RegisterService(features);
    auto* shelf = AddShelf<Geartide::CarPartCarriableStorageActor>(CarriableType::Absorber);
    EXPECT_FALSE(shelf->GetSceneObject()->ActiveSelf());
    // Unlocking some other feature must not open the shelf.
    features.Unlock("MarkerCameraWork");
    EXPECT_FALSE(shelf->GetSceneObject()->ActiveSelf());
    features.Unlock(Geartide::CarPartCarriableStorageActor::Feature);
    EXPECT_TRUE(shelf->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(shelf->Transform()->LocalScale().y, 0) << "it springs up from flat";
    // Thirty frames of 0.02 s give the spring 0.6 s to settle at full height.
    host->RunFrames(30, 0.02f);
    EXPECT_NEAR(shelf->Transform()->LocalScale().y, 1, 1e-5f);

    // Opened: a keeper is served.
    int carried = 0;
    shelf->Carried.Subscribe([&] { ++carried; });
    auto* keeper = AddKeeper("Keeper", 1);
    Enter(Volume(shelf), Pad(shelf), keeper);
    EXPECT_TRUE(RunUntil([&] {
        Frames(1);
        return carried == 1;
    }));
}

TEST_F(StationTest, TheCarPartShelfIsOpenFromTheStartWhenItsFeatureIsReady) {
    MarkerTests::Features features;
    // The feature is ready before the shelf exists, so there is no opening to play: the height is
    // 1 at once, where the shelf opened later starts from 0.
    features.ready.insert(Geartide::CarPartCarriableStorageActor::Feature);
    Geartide::Tools::Services::RegisterService(features);
    auto* shelf = AddShelf<Geartide::CarPartCarriableStorageActor>(CarriableType::Absorber);
    EXPECT_TRUE(shelf->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(shelf->Transform()->LocalScale().y, 1);
    EXPECT_FALSE(shelf->GetTransform()->Find("Pin")->GetSceneObject()->ActiveSelf()) << "its pin waits for a car";
}

// The pin calls for attention from the first car waiting for an absorber to the last one served;
// a closed shelf's pin stays down.
TEST_F(StationTest, TheCarPartShelfsPinShowsWhileCarsWaitForAnAbsorber) {
    MarkerTests::Features features;
    Geartide::Tools::Services::RegisterService(features);
    auto* shelf = AddShelf<Geartide::CarPartCarriableStorageActor>(CarriableType::Absorber);
    Engine::SceneObject* pin = shelf->GetTransform()->Find("Pin")->GetSceneObject();
    auto* gate = pin->GetComponent<GateAnimation>();
    Geartide::SpringAdditionalEvents::NeedToBringEngine().Raise();
    EXPECT_FALSE(pin->ActiveSelf()) << "closed";
    EXPECT_EQ(gate->shows, 0);

    features.Unlock(Geartide::CarPartCarriableStorageActor::Feature);
    // The call made while the shelf was closed left the pin down, so it is raised again now that
    // the shelf is open.
    Geartide::SpringAdditionalEvents::NeedToBringEngine().Raise();
    EXPECT_TRUE(pin->ActiveSelf());
    EXPECT_EQ(gate->shows, 1);
    // The gate holds the animation until the test opens it, which lets the state before and after
    // its end be checked apart.
    gate->Open();
    EXPECT_TRUE(gate->shown);

    // Two calls were raised but one delivery is enough to hide the pin, so the call made while
    // closed does not count as a waiting car.
    Geartide::SpringAdditionalEvents::EngineBrought().Raise();
    EXPECT_EQ(gate->hides, 1);
    EXPECT_TRUE(pin->ActiveSelf()) << "until its hide has played";
    gate->Open();
    EXPECT_FALSE(pin->ActiveSelf());
}

}  // namespace
}  // namespace CarriableTests
