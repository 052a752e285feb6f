// Room slots bought through their unlock trigger on world time, with their looks swapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Scripts/Core/Rooms/RestRoomContainerActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/CharacterTestSupport.h"
#include "support/PlayerTestSupport.h"

namespace {

constexpr const char* kMarkers = "c0000000000000000000000000000020";
constexpr const char* kLocation = "c0000000000000000000000000000021";
// The two looks are tied together by these keys: the location config refers to them and the
// catalogue entries are registered under them.
constexpr const char* kLocked = "d0000000000000000000000000000001";
constexpr const char* kBuilt = "d0000000000000000000000000000002";

// The room component refers to its animated part by the child's name, "Floor". The child's height
// of 2 differs from the usual scale of 1, so a test can tell a part restored to its own height
// from one left at a default.
nlohmann::json Look(const char* name) {
    return {{"name", name},
            {"components", {{{"type", "InteractableRoom"}, {"fields", {{"_animatedParts", {{{"ref", "Floor"}}}}}}}}},
            {"children", {{{"name", "Floor"}, {"scale", {1, 2, 1}}}}}};
}

// A rest room over content with its two looks, a 25 experience reward, and a graph whose room node
// opens at the start; a world that the host's frames run, with the update, trigger and camera-work
// systems.
class RestRoomSlot : public CharacterTests::CharacterContentTest {
protected:
    void ServeConfigs() override {
        ServeConfig(kMarkers, "MarkerConfigs", {{"_restRoomRewards", {{{"_restRoomId", "RestRoom"}, {"_experienceReward", 25}}}}},
                    true);
        // The locked variant is the look of level 0 and the initial variant that of level 1. The
        // second goes through BuiltLook() so that a derived fixture can change only this
        // reference.
        ServeConfig(kLocation, "LocationAssetsConfig",
                    {{"_restRooms", CharacterTests::Pairs({{"RestLeft", {{"_lockedVariant", kLocked}, {"_initialVariant", BuiltLook()}}}})}},
                    true);
        ServeConfig(CharacterTests::kLevelsConfig, "LevelsConfig", TestSupport::LevelsJson({0, 100}), true);
    }
    // Overriding this changes what the config asks for, not what AddContent puts into the
    // catalogue.
    virtual const char* BuiltLook() const { return kBuilt; }
    void AddContent() override {
        content.AddLocalBundle("looks", {{"Locked", Look("Locked")}, {"Built", Look("Built")}});
        content.AddAsset("Rooms/Locked", "Template", "looks", "Locked", kLocked);
        content.AddAsset("Rooms/Built", "Template", "looks", "Built", kBuilt);
        // The shipped sound catalogue, which holds the build sound.
        std::filesystem::copy_file(std::filesystem::path(GEARTIDE_SHIPPED_CONTENT) / "Resources" / "Sounds.json",
                                   content.Path() / "Resources" / "Sounds.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The storage resource names the graph file by its path under Resources, so it must match
        // the file written below.
        content.WriteResource("ConfigAssets/TriggerStorage", {{"_configAsset", "ConfigGraph/Test.yaml"}});
        std::filesystem::create_directories(content.Path() / "Resources" / "ConfigGraph");
        // The stream is a temporary and closes at the end of the statement, so the graph is on
        // disk before SetUp loads the trigger system. The room node links straight to the start
        // node, which means it waits for no other purchase.
        std::ofstream(content.Path() / "Resources" / "ConfigGraph" / "Test.yaml")
            << "InitialNodes: [{ID: start}]\n"
               "RoomNodes: [{ID: rest, ContentId: RestRoom, Level: 1, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: start}]}}}]\n";
    }
    // The player data is registered and loaded before the world exists, and the trigger graph is
    // loaded before any slot is added.
    void SetUp() override {
        CharacterContentTest::SetUp();
        Geartide::Tools::Services::RegisterService(data);
        Run(data);
        Brannock::SoundResources::AutoInit();
        Brannock::EngineEventsListener::CreateInstance();
        world = std::make_unique<Brannock::World>();
        world->AddSystem<Geartide::UpdateSystem>();
        world->AddSystem<Geartide::Triggers::TriggerSystem>()->Load();
        shots = world->AddSystem<Geartide::Core::Systems::CameraSystem::CameraWorkSystem>();
    }
    void TearDown() override { world->Dispose(); }

    // The id "RestRoom" ties the slot to its graph node, its reward and its saved level. It is set
    // before the slot joins the world, and the handler is attached before that too, so a change
    // raised during the start would be counted.
    Geartide::RestRoomContainerActor* AddSlot() {
        auto* o = Engine::SceneObject::Create("RestRoom");
        o->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        auto* slot = o->AddComponent<Geartide::RestRoomContainerActor>();
        slot->SetId("RestRoom");
        slot->SetType(Geartide::AssetType::RestLeft);
        slot->SetCameraLookPoint(o->GetTransform());
        slot->RoomChanged.Subscribe([this] { ++changed; });
        auto added = world->AddActor(slot);
        EXPECT_TRUE(Finish(added));
        added.Result();
        return slot;
    }
    // An empty string means that no room is shown. Instantiated looks carry the "(Clone)" suffix
    // that the expectations include.
    std::string Shown(Geartide::BaseRoomContainer* slot) const {
        return slot->CurrentRoom() ? slot->CurrentRoom()->GetSceneObject()->Name() : "";
    }

    Geartide::DataService data;
    std::unique_ptr<Brannock::World> world;
    Geartide::Core::Systems::CameraSystem::CameraWorkSystem* shots = nullptr;
    int changed = 0;
};

// Setting the world's update factor to 0 freezes the purchase between its stages, so the test can
// look at each one: bought, saved, filmed, and finally shown and paid.
TEST_F(RestRoomSlot, APurchaseWaitsForWorldTimeThenSavesShootsSwapsTheLookAndPaysOnce) {
    // Paused before the slot is added, as its trigger is open from the start and could otherwise
    // fire at once.
    world->ChangeUpdateFactor(0, false, 0);
    auto* slot = AddSlot();
    EXPECT_EQ(slot->Level(), 0);
    EXPECT_EQ(Shown(slot), "Locked(Clone)");

    host->RunFrames(10);
    EXPECT_FALSE(slot->IsBought()) << "no trigger check while paused";
    world->ChangeUpdateFactor(1, false, 0);
    // Either sign of the purchase ends the wait, so that the pause below comes as early as
    // possible.
    host->RunUntil([&] { return slot->IsBought() || data.Core()->GetData("RestRoom")->Level == 1; }, 5);
    // Paused again after the trigger fired: the purchase waits for the next fixed step.
    world->ChangeUpdateFactor(0, false, 0);
    host->RunFrames(10);
    EXPECT_TRUE(slot->IsBought());
    // Bought but not yet saved: the flag is set when the trigger fires, while the data changes
    // only when world time moves on.
    EXPECT_EQ(data.Core()->GetData("RestRoom")->Level, 0);

    world->ChangeUpdateFactor(1, false, 0);
    host->RunUntil([&] { return data.Core()->GetData("RestRoom")->Level == 1; }, 5);
    EXPECT_EQ(data.Core()->GetData("RestRoom")->Level, 1) << "saved before anything is shown";
    // The saved level runs ahead of the slot's own level, which stays at 0 until the look is
    // swapped.
    EXPECT_EQ(slot->Level(), 0);
    EXPECT_EQ(Shown(slot), "Locked(Clone)") << "the camera looks first";
    ASSERT_TRUE(shots->IsWorking());
    EXPECT_EQ(shots->CameraWorkers().front()->Target(), slot->Transform()) << "the shot looks at the room";

    // The event marks the end of the whole sequence, so level, look and reward can be read
    // together after it.
    host->RunUntil([&] { return changed > 0; }, 120);
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, "Room RestRoom")) << "the look came without a failure";
    EXPECT_EQ(slot->Level(), 1);
    EXPECT_EQ(Shown(slot), "Built(Clone)");
    Engine::Transform* floor = slot->CurrentRoom()->GetTransform()->Find("Floor");
    EXPECT_FLOAT_EQ(floor->LocalScale().y, 2) << "grown back to its own height";
    EXPECT_EQ(data.Player()->Experience(), 25);

    // Further frames give a repeated trigger the chance to show up as a second change or a second
    // reward.
    host->RunFrames(60);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(data.Player()->Experience(), 25) << "paid once";
}

// Half the shot's watch time (1.5 s) in whole milliseconds passes before the look changes.
TEST_F(RestRoomSlot, TheLookChangesThreeQuartersOfASecondAfterTheShotStarts) {
    auto* slot = AddSlot();
    ASSERT_TRUE(host->RunUntil([&] { return shots->IsWorking(); }, 10));
    // Taken on the frame where the shot is first seen working, in scaled time.
    const double shotStarted = Engine::Time::ScaledTimeAsDouble();
    ASSERT_TRUE(host->RunUntil([&] { return Shown(slot) != "Locked(Clone)"; }, 120));
    const double waited = Engine::Time::ScaledTimeAsDouble() - shotStarted;
    EXPECT_GE(waited, 0.75 - 1e-6);
    // Half of 1.5 s is 0.75 s, or 750 ms. Four frames of slack cover the load, and the tiny margin
    // on the lower bound covers only rounding.
    EXPECT_LT(waited, 0.75 + 4 * Engine::TestHost::DefaultDelta) << "no more than the look's load after the wait";
}

TEST_F(RestRoomSlot, ABoughtSlotStartsWithItsBuiltLookAndNoReward) {
    // Saved before the slot is added, so the slot starts at level 1 and never goes through a
    // purchase.
    data.Core()->OnRoomUpgraded("RestRoom", 1);
    auto* slot = AddSlot();
    EXPECT_EQ(slot->Level(), 1);
    EXPECT_EQ(Shown(slot), "Built(Clone)");
    host->RunFrames(60);
    // Showing the initial look does not count as a change.
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(data.Player()->Experience(), 0);
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, "Room node")) << "a built room waits for no next level";
}

// The built look's reference names nothing in the catalogue: its load fails after the level was saved.
class RestRoomWithoutItsBuiltLook : public RestRoomSlot {
protected:
    // AddContent registers no asset under this key, while the locked look keeps its valid one.
    const char* BuiltLook() const override { return "d00000000000000000000000000000ff"; }
};

TEST_F(RestRoomWithoutItsBuiltLook, AFailedLookIsLoggedAndTheRoomKeepsItsLockedLookAndItsSavedLevel) {
    auto* slot = AddSlot();
    // The change is announced even though the load fails, so this wait ends in the same way as
    // after a successful purchase.
    host->RunUntil([&] { return changed > 0; }, 120);
    EXPECT_EQ(data.Core()->GetData("RestRoom")->Level, 1);
    EXPECT_EQ(slot->Level(), 1) << "bought, as saved";
    EXPECT_EQ(Shown(slot), "Locked(Clone)");
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "Room RestRoom: the look of level 1 failed after the level was saved"));
    // The reward follows the saved purchase and not the look, so a failed load does not cost the
    // player the experience.
    EXPECT_EQ(data.Player()->Experience(), 25);
}

}  // namespace
