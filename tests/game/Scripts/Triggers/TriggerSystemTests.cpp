// The unlock triggers of the progression graph, checked by the trigger system in a running world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/AnyTrigger.h"
#include "Scripts/Triggers/IBoxSource.h"
#include "Scripts/Triggers/IMarkerSource.h"
#include "Scripts/Triggers/IRoomSource.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/TempFolder.h"

namespace {

using namespace Geartide::Triggers;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Serves for boxes and rooms alike, since both are asked for nothing but a level. Tests write the
// field directly, and the triggers see the new value at their next check.
class Bay : public Engine::Behaviour, public ILeveledTarget {
    ENGINE_COMPONENT(Bay)
public:
    int32_t Level() override { return level; }
    int32_t level = 0;
};

class Marker : public Engine::Behaviour, public IMarkerTarget {
    ENGINE_COMPONENT(Marker)
public:
    int32_t Level() override { return level; }
    // For a marker, being triggered means that its pad is filled at the current level.
    bool IsTriggered() override { return filled; }
    int32_t level = 0;
    bool filled = false;
};

// The bays, room slots and markers of the station, by id, as their systems will answer.
class Station : public Brannock::BaseSystem<>, public IBoxSource, public IRoomSource, public IMarkerSource {
public:
    // An unknown id gives null, which the triggers have to take as "not there yet" and ask again
    // at a later check.
    ILeveledTarget* GetBox(const std::string& id) override { return Find(boxes, id); }
    ILeveledTarget* GetRoom(const std::string& id) override { return Find(rooms, id); }
    IMarkerTarget* GetMarker(const std::string& id) override { return Find(markers, id); }
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}

    // The maps do not own the components, and destroying one does not clear its entry. A test that
    // destroys a bay has to put another under the id before the next frame.
    std::map<std::string, Bay*> boxes;
    std::map<std::string, Bay*> rooms;
    std::map<std::string, Marker*> markers;

private:
    template <class T>
    static T* Find(const std::map<std::string, T*>& all, const std::string& id) {
        // Uses find and not the index operator, which would insert a null entry for an id that was
        // merely asked for.
        auto it = all.find(id);
        return it == all.end() ? nullptr : it->second;
    }
};

// One trigger as its owner holds it: subscribed, then added to the world.
struct Armed {
    // The owner keeps the trigger alive, while the world is given a plain pointer. Dispose takes
    // it out of the world before the owner lets go of it.
    std::unique_ptr<BaseTrigger> trigger;
    int fired = 0;
};

// A world with the station's systems and the trigger system over a graph loaded from content.
class TriggerSystemTest : public ::testing::Test {
protected:
    // The order matters: the content is written before the host is built from it, the host is
    // booted before the world, and Load runs once the system is in the world. Without the station
    // its pointer stays null, so the Add helpers cannot be used.
    void Start(const std::string& yaml, bool withStation = true) {
        content.WriteResource("ConfigAssets/TriggerStorage", R"({"_configAsset": "ConfigGraph/Test.yaml"})");
        content.Write("Resources/ConfigGraph/Test.yaml", yaml);
        host = std::make_unique<Engine::TestHost>(content.ContentOptions());
        Brannock::EngineEventsListener::Install(*host);
        host->BootEmpty();
        host->RunFrame(0);
        world = std::make_unique<Brannock::World>();
        if (withStation) station = world->AddSystem<Station>();
        system = world->AddSystem<TriggerSystem>();
        system->Load();
    }

    Armed& Arm(std::unique_ptr<BaseTrigger> trigger) {
        EXPECT_NE(trigger, nullptr);
        // Every Armed has its own allocation, so the reference returned here and the one held by
        // the listener stay valid when the vector grows.
        auto& armed = *owners.emplace_back(std::make_unique<Armed>());
        armed.trigger = std::move(trigger);
        // Subscribed before the trigger enters the world, so no raise can be missed.
        armed.trigger->Triggered.Subscribe([&armed] { ++armed.fired; });
        world->AddActor(armed.trigger.get()).Result();
        return armed;
    }
    Armed& ArmBox(const std::string& id, int level) { return Arm(system->FindTriggerForBox(id, level, true)); }

    // Adding under an id already in use replaces the entry; the earlier component is not destroyed
    // by this.
    Bay* AddBay(const std::string& id, int level) { return station->boxes[id] = Make<Bay>(id, level); }
    Bay* AddRoom(const std::string& id, int level) { return station->rooms[id] = Make<Bay>(id, level); }
    Marker* AddMarker(const std::string& id, int level, bool filled) {
        auto* marker = station->markers[id] = Make<Marker>(id, level);
        marker->filled = filled;
        return marker;
    }

    void Frame() { host->RunFrames(1); }

    TestSupport::TempFolder content{"trigger-system"};
    std::unique_ptr<Engine::TestHost> host;
    std::unique_ptr<Brannock::World> world;
    Station* station = nullptr;
    TriggerSystem* system = nullptr;
    // Declared after the world and the host, so the triggers still held here are destroyed before
    // either of them.
    std::vector<std::unique_ptr<Armed>> owners;

private:
    template <class T>
    static T* Make(const std::string& name, int level) {
        // Creates a scene object, so the host has to be running: call Start before adding
        // anything.
        auto* made = Engine::SceneObject::Create(name)->AddComponent<T>();
        made->level = level;
        return made;
    }
};

// A bay whose trigger port links to the given nodes, beside every kind of node to link to; more
// box nodes may follow.
std::string BayLinkedTo(const std::vector<std::string>& nodeIds, const std::string& moreBoxes = "") {
    // For "start" and "pad-a" this gives "{NodeId: start, PortId: Out}, {NodeId: pad-a, PortId:
    // Out}".
    std::string links;
    for (const auto& id : nodeIds) links += (links.empty() ? "" : ", ") + std::string("{NodeId: ") + id + ", PortId: Out}";
    // The bay's Out port links to the start node as well. Only links of the Trigger port count as
    // conditions, so a bay linked to pad-a alone must not open through start. Extra boxes are
    // inserted in the middle of the BoxNodes list and need its two-space indent.
    return R"(
InitialNodes: [{ID: start}]
BoxNodes:
  - {ID: bay, ContentId: Box_1, Level: 1, Ports: {Trigger: {ID: Trigger, Links: [)" +
           links + R"(]}, Out: {ID: Out, Links: [{NodeId: start}]}}}
  - {ID: other-bay-2, ContentId: Box_2, Level: 2}
)" + moreBoxes + R"(
MarkerNodes:
  - {ID: pad-a, MarkerId: Pad_A, Level: 2}
  - {ID: pad-b, MarkerId: Pad_B, Level: 1}
RoomNodes:
  - {ID: rest, ContentId: Rest_1, Level: 1}
LevelUpNodes:
  - {ID: level-3, Level: 3}
)";
}

TEST_F(TriggerSystemTest, LookupsOfMissingNodesLogTheirErrorAndGiveNothing) {
    Start(BayLinkedTo({"start"}));
    struct Case {
        std::function<bool(bool)> lookup;  // true when it gave a trigger
        std::string error;
    };
    // The rows miss in different ways: a known id at the wrong level, an unknown id, and ids that
    // exist but belong to another kind of node, as Box_1 does when asked for as a room.
    const std::vector<Case> cases = {
        {[&](bool log) { return system->FindTriggerForBox("Box_1", 2, log) != nullptr; }, "Box node [Box_1:2] not found!"},
        {[&](bool log) { return system->FindTriggerForBox("Box_9", 1, log) != nullptr; }, "Box node [Box_9:1] not found!"},
        {[&](bool log) { return system->FindTriggerForRoom("Box_1", 1, log) != nullptr; }, "Room node [Box_1:1] not found!"},
        {[&](bool log) { return system->FindTriggerForMarker("Rest_1", 1, log) != nullptr; },
         "Marker node [Rest_1:1] not found!"},
        {[&](bool log) { return system->FindTriggerForLevelUp(7, log) != nullptr; }, "Level up node for level 7 not found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Cleared for each row, since the quiet lookup is checked against a completely empty log
        // and the error must come from the second lookup.
        host->ClearLog();
        EXPECT_FALSE(c.lookup(false));
        EXPECT_TRUE(host->Log().empty());
        EXPECT_FALSE(c.lookup(true));
        EXPECT_TRUE(host->HasLog(Engine::LogType::Error, c.error));
    }
    EXPECT_NE(system->FindTriggerForBox("Box_1", 1, true), nullptr);
    EXPECT_NE(system->FindTriggerForRoom("Rest_1", 1, true), nullptr);
    EXPECT_NE(system->FindTriggerForMarker("Pad_A", 2, true), nullptr);
    EXPECT_NE(system->FindTriggerForLevelUp(3, true), nullptr);
}

TEST_F(TriggerSystemTest, ABayLinkedToTheStartOpensAtTheFirstCheckAfterItEntersTheWorld) {
    Start(BayLinkedTo({"start"}));
    auto trigger = system->FindTriggerForBox("Box_1", 1, true);
    // Entering the world does not check the condition, although the start node is met already.
    // That is why a listener attached afterwards still hears the raise in the first frame.
    world->AddActor(trigger.get()).Result();
    int fired = 0;
    trigger->Triggered.Subscribe([&] { ++fired; });
    EXPECT_FALSE(trigger->IsTriggered());

    Frame();
    EXPECT_TRUE(trigger->IsTriggered());
    EXPECT_EQ(fired, 1);
    // A trigger that has fired is not raised again by later checks.
    Frame();
    EXPECT_EQ(fired, 1);
    // The world was given a plain pointer, so the trigger is taken out before the local owner
    // destroys it.
    trigger->Dispose();
}

TEST_F(TriggerSystemTest, TheChildrenEnterTheWorldBeforeTheirParentAndLeaveWithIt) {
    Start(BayLinkedTo({"start", "pad-a"}));
    Armed& armed = Arm(system->FindTriggerForBox("Box_1", 1, true));
    // The lookup gives an AnyTrigger, which Arm stores as its base, so the cast back is valid.
    const auto& children = static_cast<AnyTrigger&>(*armed.trigger).Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_THAT(world->Actors(), ElementsAre(children[0].get(), children[1].get(), armed.trigger.get()));

    Frame();
    EXPECT_EQ(armed.fired, 1);
    // The marker child has not fired; it stays in the world, unheard, until its parent goes.
    EXPECT_THAT(world->Actors(), ElementsAre(children[0].get(), children[1].get(), armed.trigger.get()));
    // Level 3 is above the level 2 that pad-a asks for, so the child fires without a filled pad.
    // Its parent has fired already and must not do so twice.
    AddMarker("Pad_A", 3, false);
    Frame();
    EXPECT_TRUE(children[1]->IsTriggered());
    EXPECT_EQ(armed.fired, 1);

    // Disposing the parent removes its children too; the owner does not have to know of them.
    armed.trigger->Dispose();
    EXPECT_THAT(world->Actors(), IsEmpty());
}

TEST_F(TriggerSystemTest, ABayLinkedToTwoMarkersOpensWithTheFirstThatQualifies) {
    Start(BayLinkedTo({"pad-a", "pad-b"}));
    Armed& armed = Arm(system->FindTriggerForBox("Box_1", 1, true));
    // Both markers stand at exactly the level their nodes ask for, 2 and 1, but are not filled, so
    // neither qualifies yet.
    Marker* a = AddMarker("Pad_A", 2, false);
    Marker* b = AddMarker("Pad_B", 1, false);
    Frame();
    EXPECT_EQ(armed.fired, 0);

    b->filled = true;
    Frame();
    EXPECT_EQ(armed.fired, 1);
    // The second marker qualifies after the bay has opened, which must not raise it again.
    a->filled = true;
    Frame();
    Frame();
    EXPECT_EQ(armed.fired, 1);
}

TEST_F(TriggerSystemTest, AMarkerChildNeedsItsLevelWithThePadFilledOrAHigherLevel) {
    struct Case {
        int level;
        bool filled;
        bool opens;
    };
    Start(BayLinkedTo({"pad-a"}));  // pad-a stands for level 2
    // At level 2 the filled pad decides; level 3 passes without it, since level 2 lies behind;
    // level 1 fails even when filled.
    for (const Case& c : {Case{2, false, false}, Case{2, true, true}, Case{3, false, true}, Case{1, true, false}}) {
        SCOPED_TRACE("marker at level " + std::to_string(c.level) + (c.filled ? ", filled" : ""));
        AddMarker("Pad_A", c.level, c.filled);
        Armed& armed = ArmBox("Box_1", 1);
        Frame();
        EXPECT_EQ(armed.fired, c.opens ? 1 : 0);
        // Each round arms a new trigger for the same node, so the last one leaves the world before
        // the marker is replaced.
        armed.trigger->Dispose();
    }
}

TEST_F(TriggerSystemTest, ABayChildWaitsForItsBayAtTheLevelAndLooksAgainWhenTheBayIsDestroyed) {
    Start(BayLinkedTo({"other-bay-2"}));  // Box_2 at level 2
    Armed& armed = ArmBox("Box_1", 1);
    Frame();
    EXPECT_EQ(armed.fired, 0);  // not in the world yet

    // Level 1 is below the 2 asked for: the bay is found but does not count yet.
    Bay* first = AddBay("Box_2", 1);
    Frame();
    EXPECT_EQ(armed.fired, 0);

    // The bay found is held; destroyed, it no longer counts, whatever its level was, and the one
    // now under its id is found.
    first->level = 2;
    Engine::Object::DestroyImmediate(first->GetSceneObject());
    Bay* second = AddBay("Box_2", 1);
    Frame();
    EXPECT_EQ(armed.fired, 0);
    second->level = 2;
    Frame();
    EXPECT_EQ(armed.fired, 1);
}

TEST_F(TriggerSystemTest, ARoomChildOpensAtItsLevel) {
    Start(BayLinkedTo({"rest"}));
    Armed& armed = ArmBox("Box_1", 1);
    // The room starts one level below the 1 that its node asks for.
    Bay* room = AddRoom("Rest_1", 0);
    Frame();
    EXPECT_EQ(armed.fired, 0);
    room->level = 1;
    Frame();
    EXPECT_EQ(armed.fired, 1);
}

TEST_F(TriggerSystemTest, ANodeWithoutATriggerPortNeverOpens) {
    Start(BayLinkedTo({"start"}));
    auto trigger = system->FindTriggerForRoom("Rest_1", 1, true);
    ASSERT_NE(trigger, nullptr);
    // The rest node has no ports, so its trigger has no children and nothing that could fire it.
    EXPECT_TRUE(trigger->Children().empty());
    Armed& armed = Arm(std::move(trigger));
    // Well above the node's own level 1, to show that the trigger from this lookup goes by its
    // links and not by the level of its own room.
    AddRoom("Rest_1", 5);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(armed.fired, 0);
}

TEST_F(TriggerSystemTest, ALinkToNoNodeIsReportedAndTheOtherLinksStillCount) {
    Start(BayLinkedTo({"nowhere", "start"}));
    auto trigger = system->FindTriggerForBox("Box_1", 1, true);
    // Reported when the trigger is built from the graph, before it enters the world. The bad link
    // is left out, which leaves one child.
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "Node [nowhere] linked from node [bay] not found!"));
    ASSERT_EQ(trigger->Children().size(), 1u);
    Armed& armed = Arm(std::move(trigger));
    Frame();
    EXPECT_EQ(armed.fired, 1);
}

TEST_F(TriggerSystemTest, WithoutTheStationsSystemsNoObjectChildOpens) {
    // Starts without the station, so the box, room and marker children find no source to ask. They
    // have to stay closed over repeated checks and not fail.
    Start(BayLinkedTo({"other-bay-2", "rest", "pad-b"}), false);
    Armed& armed = ArmBox("Box_1", 1);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(armed.fired, 0);
}

TEST_F(TriggerSystemTest, AnOwnerMayDisposeAndDropItsTriggerWhileTheSystemChecks) {
    // Two bays open in the same pass; the first owner drops its trigger (and its children) at once.
    Start(BayLinkedTo({"start"}, R"(
  - {ID: bay-3, ContentId: Box_3, Level: 1, Ports: {Trigger: {Links: [{NodeId: start}]}}}
)"));
    auto first = system->FindTriggerForBox("Box_1", 1, true);
    // The listener destroys the trigger in the middle of its own raise. Neither the event nor the
    // system's pass may touch it afterwards, and the listener itself reads nothing after the
    // reset.
    first->Triggered.Subscribe([&] {
        first->Dispose();
        first.reset();
    });
    world->AddActor(first.get()).Result();
    Armed& second = ArmBox("Box_3", 1);

    Frame();
    EXPECT_EQ(first, nullptr);
    // The removal during the pass must not make the system skip the trigger that follows.
    EXPECT_EQ(second.fired, 1);
}

TEST_F(TriggerSystemTest, ATriggerAddedDuringThePassIsCheckedFromTheNextFrame) {
    Start(BayLinkedTo({"start"}));
    std::unique_ptr<AnyTrigger> next;
    int nextFired = 0;
    auto first = system->FindTriggerForBox("Box_1", 1, true);
    // The new trigger is met as soon as it exists, so a pass that also visited late additions
    // would fire it in the same frame. A trigger that added a copy of itself on each raise could
    // then keep one pass running on.
    first->Triggered.Subscribe([&] {
        next = system->FindTriggerForBox("Box_1", 1, true);
        next->Triggered.Subscribe([&] { ++nextFired; });
        world->AddActor(next.get()).Result();
    });
    world->AddActor(first.get()).Result();

    Frame();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(nextFired, 0);
    Frame();
    EXPECT_EQ(nextFired, 1);
    // Both are still in the world, so both are disposed before their owners go out of scope.
    first->Dispose();
    next->Dispose();
}

// The level-up triggers read the player's level from the data service.
class LevelUpTriggerTest : public TriggerSystemTest {
protected:
    // Hides the base version rather than overriding it, so tests have to call it through this
    // fixture. The data service is registered and set up before any trigger is armed, which gives
    // the level triggers a player to read.
    void Start(const std::string& yaml) {
        TriggerSystemTest::Start(yaml);
        Geartide::Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Result();
    }
    Geartide::DataService data;
};

TEST_F(LevelUpTriggerTest, ALevelReachedWhileTheWorldIsPausedOpensNothingUntilItRuns) {
    Start(BayLinkedTo({"level-3"}));
    Armed& bay = ArmBox("Box_1", 1);
    // This lookup gives a trigger that checks the level itself: its node has no links, yet it
    // fires at level 3.
    Armed& marker = Arm(system->FindTriggerForLevelUp(3, true));
    Frame();
    EXPECT_EQ(bay.fired + marker.fired, 0);

    // With a factor of 0 the host still runs frames, but the world's trigger checks stand still.
    world->ChangeUpdateFactor(0, false, 0);
    data.Player()->SetLevel(3);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(bay.fired + marker.fired, 0);

    world->ChangeUpdateFactor(1, false, 0);
    // The level is read at the check and not caught as an event, so the change made during the
    // pause is still seen. The bay's child and the bay itself both fire within this one frame.
    Frame();
    EXPECT_EQ(bay.fired, 1);
    EXPECT_EQ(marker.fired, 1);
}

TEST_F(LevelUpTriggerTest, AGivenManagerIsReadInsteadOfTheDataServices) {
    Start(BayLinkedTo({"start"}));
    ASSERT_EQ(data.Player()->Level(), 1);
    // Declared before the triggers, so it outlives the one that points to it.
    Geartide::Data::PlayerDataManager own;
    own.SetLevel(5);
    // Both ask for level 4. The given manager stands at 5 and the service's player at 1, so the
    // results show which one was read.
    LevelUpTrigger trigger(4, &own);
    LevelUpTrigger fromService(4);
    EXPECT_EQ(trigger.PlayerDataManager(), &own);
    EXPECT_EQ(fromService.PlayerDataManager(), data.Player());
    world->AddActor(&trigger).Result();
    world->AddActor(&fromService).Result();
    Frame();
    EXPECT_TRUE(trigger.IsTriggered());
    EXPECT_FALSE(fromService.IsTriggered());
    // These triggers live on the stack, so they leave the world before the scope ends.
    trigger.Dispose();
    fromService.Dispose();
}

}  // namespace
