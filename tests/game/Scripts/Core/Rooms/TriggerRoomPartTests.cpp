/*
 * Checks that a room part switches its container on and off as data records reach the levels it
 * names. Spawn builds the part from a JSON tree and adds it to the world; the tests then raise
 * record levels through the core data manager and read the wall's active flag and height. The
 * records belong to the fixture's data service, so they outlast a disposed part, and a second part
 * spawned in the same test starts from them.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Registration/CoreTypes.h"
#include "Scripts/Core/Rooms/TriggerRoomPart.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::TriggerRoomPart;

// A part whose "Wall" (y scale 2) shows when the rest room reaches level 1 and goes when the first
// desk reaches level 2.
class TriggerRoomPartTest : public TestSupport::EngineTest {
protected:
    // Types are registered here because Spawn's tree names its component only by the string
    // "TriggerRoomPart".
    TriggerRoomPartTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterCoreTypes);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        Geartide::Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
    }
    ~TriggerRoomPartTest() override {
        // Null when a test has already disposed the part by hand, which keeps it from being
        // disposed twice.
        if (part) part->Dispose();
        world.Dispose();
    }

    // Overwrites the part pointer without disposing the old part, so a test that spawns twice
    // disposes the first one itself.
    TriggerRoomPart* Spawn(bool initiallyActive, const std::string& hideId = "Desk 1", bool animated = false) {
        const nlohmann::json tree = {
            {"name", "Part"},
            {"components",
             {{{"type", "TriggerRoomPart"},
               {"fields",
                {{"_isInitiallyActive", initiallyActive},
                 {"_showParam", {{"TargetId", "RestRoom"}, {"TargetLevel", 1}, {"WithAnimation", animated}}},
                 {"_hideParam", {{"TargetId", hideId}, {"TargetLevel", 2}, {"WithAnimation", animated}}},
                 {"_container", {{"ref", "Wall"}}}}}}}},
            {"children", {{{"name", "Wall"}, {"scale", {1, 2, 1}}}}}};
        part = Engine::Template(tree, "Part").Instantiate()->GetComponent<TriggerRoomPart>();
        world.AddActor(part).Result();
        return part;
    }
    Engine::Transform* Wall() const { return part->Container(); }
    // Reads the wall's own flag, not its height: animated, it can be shown at height 0 or off at
    // height 2.
    bool Shown() const { return Wall()->GetSceneObject()->ActiveSelf(); }
    Geartide::Data::CoreDataManager& Core() { return *data.Core(); }

    Geartide::DataService data;
    Brannock::World world;
    TriggerRoomPart* part = nullptr;
};

TEST_F(TriggerRoomPartTest, StartsAsItIsToldThenFollowsTheRecordsItsLevelsName) {
    Spawn(false);
    EXPECT_FALSE(Shown());
    Core().OnRoomUpgraded("RestRoom", 1);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Wall()->LocalScale().y, 2) << "without animation it takes its own height at once";
    Core().OnRegistrationTableUpgraded("Desk 1", 1);
    EXPECT_TRUE(Shown()) << "only the exact level hides it";
    Core().OnRegistrationTableUpgraded("Desk 1", 2);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Wall()->LocalScale().y, 0);
    // The show target is level 1, so 2 is no match and the wall stays as the hide left it.
    Core().OnRoomUpgraded("RestRoom", 2);
    EXPECT_FALSE(Shown()) << "a level past the shown one shows nothing";
}

TEST_F(TriggerRoomPartTest, ARecordAlreadyAtItsLevelCountsAtTheStart) {
    // Raised before the part exists, so the part has to read the record's level when it starts.
    Core().OnRoomUpgraded("RestRoom", 1);
    Spawn(false);
    EXPECT_TRUE(Shown());

    part->Dispose();
    part = nullptr;
    Spawn(true, "Garage");  // no record of the hide target: nothing is created for it
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Core().GetData("Garage"), nullptr);
}

TEST_F(TriggerRoomPartTest, WhenOneRecordMatchesBothTheHideWins) {
    Spawn(true, "RestRoom");
    // Level 1 shows it; the hide waits for level 2 of the same record.
    Core().OnRoomUpgraded("RestRoom", 1);
    EXPECT_TRUE(Shown());
    part->Dispose();
    part = nullptr;

    const nlohmann::json both = {{"TargetId", "RestRoom"}, {"TargetLevel", 1}, {"WithAnimation", false}};
    // Built by hand because Spawn fixes the hide at level 2. The rest room is still at level 1
    // from above, so both targets match at the start.
    const nlohmann::json tree = {{"name", "Part"},
                                 {"components",
                                  {{{"type", "TriggerRoomPart"},
                                    {"fields", {{"_isInitiallyActive", true}, {"_showParam", both}, {"_hideParam", both},
                                                {"_container", {{"ref", "Wall"}}}}}}}},
                                 {"children", {{{"name", "Wall"}}}}};
    part = Engine::Template(tree, "Part").Instantiate()->GetComponent<TriggerRoomPart>();
    world.AddActor(part).Result();
    // The initial flag and the show both ask for a visible wall, so only the hide can give false.
    EXPECT_FALSE(Shown());
}

TEST_F(TriggerRoomPartTest, AnimatedItGrowsInAndShrinksAwayAtOnceActiveOrNot) {
    Spawn(false, "Desk 1", true);
    Core().OnRoomUpgraded("RestRoom", 1);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Wall()->LocalScale().y, 0) << "it grows from nothing";
    // 20 frames of 0.02 s make 0.4 s, past the 0.3 s growth.
    host.RunFrames(20, 0.02f);
    EXPECT_NEAR(Wall()->LocalScale().y, 2, 1e-4f) << "in 0.3 s";

    Core().OnRegistrationTableUpgraded("Desk 1", 2);
    EXPECT_FALSE(Shown()) << "switched off at once, while it shrinks";
    // No frame has run since the hide, so the height has not begun to fall.
    EXPECT_FLOAT_EQ(Wall()->LocalScale().y, 2);
    // 15 frames make 0.3 s, past the 0.2 s shrink, which goes on although the wall is inactive.
    host.RunFrames(15, 0.02f);
    EXPECT_NEAR(Wall()->LocalScale().y, 0, 1e-4f) << "in 0.2 s";
}

}  // namespace
