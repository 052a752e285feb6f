// Floor markers in a running world: unlocked by the progression graph, filled by the job loop,
// listed by the marker system.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Jobs/JobSystem.h"
#include "Scripts/Core/Jobs/TriggerUnit.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActorWithEffect.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "UIFramework/Element/Image.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "game/Scripts/Core/Jobs/JobTestSupport.h"
#include "game/Scripts/Core/Markers/MarkerTestSupport.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace MarkerTests {
namespace {

using Geartide::MarkerActor;
using Geartide::MarkerSystem;
using Geartide::Core::Systems::CameraSystem::CameraWorkSystem;

// Pad_A opens at the start; Pad_B's first level once Pad_A's first is filled, its second once Pad_A
// is past level 2. Pad_A has no node for level 3.
constexpr const char* Graph = R"(
InitialNodes: [{ID: start}]
MarkerNodes:
  - {ID: a1, MarkerId: Pad_A, Level: 1, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: start, PortId: Out}]}}}
  - {ID: a2, MarkerId: Pad_A, Level: 2, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: start, PortId: Out}]}}}
  - {ID: b1, MarkerId: Pad_B, Level: 1, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: a1, PortId: Out}]}}}
  - {ID: b2, MarkerId: Pad_B, Level: 2, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: a2, PortId: Out}]}}}
  - {ID: c1, MarkerId: Pad_C, Level: 1, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: start, PortId: Out}]}}}
)";

// Builds count levels that each have an empty price list, so the length of the array is what
// matters here: Levels(3) makes 3 the highest level of Pad_A.
nlohmann::json Levels(int count) {
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < count; ++i) levels.push_back({{"_prices", nlohmann::json::array()}});
    return levels;
}

// Gives Pad_A one level more than the graph has nodes for. Level 3 therefore passes the check
// against the highest level and then finds no node, while level 4 fails that check already. Pad_X
// is left out on purpose of the cases that need a pad without config.
nlohmann::json MarkersJson() {
    nlohmann::json markers = nlohmann::json::array();
    for (auto [id, count] : {std::pair{"Pad_A", 3}, std::pair{"Pad_B", 2}, std::pair{"Pad_C", 1}}) {
        markers.push_back({{"Key", id}, {"Value", {{"_id", id}, {"_levels", Levels(count)}, {"_zoneId", 1}}}});
    }
    return {{"_markersConfig", {{"_dictionary", markers}}}};
}

// Another kind of marker.
class RestPad : public MarkerActor {
    ENGINE_COMPONENT(RestPad)
public:
    RestPad() = default;
    RestPad(const RestPad&) = default;
};

// A pad that hires staff of one kind.
class StaffPad : public MarkerActor, public Geartide::IStaffMarker {
    ENGINE_COMPONENT(StaffPad)
public:
    StaffPad() = default;
    StaffPad(const StaffPad&) = default;
    // Reads the field at each call, so a test can pick the kind after the pad has been added to
    // the world.
    Geartide::AgentType HiredAgentType() const override { return type; }
    Geartide::AgentType type = Geartide::AgentType::Mechanic;
};

class MarkerTest : public ::testing::Test {
protected:
    // Goes from the outside in: files first, then the host that reads them, then the configs and
    // services, and last the world whose systems use them. Keep that order when adding a step.
    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        // The storage asset holds just a path. The graph has to be written under Resources at that
        // same path, or the trigger system would have no nodes to load.
        content.WriteResource("ConfigAssets/TriggerStorage", R"({"_configAsset": "ConfigGraph/Test.yaml"})");
        content.Write("Resources/ConfigGraph/Test.yaml", Graph);
        host = std::make_unique<Engine::TestHost>(content.ContentOptions());
        Brannock::EngineEventsListener::Install(*host);
        host->BootEmpty();
        host->RunFrame(0);

        configs.Serve("33333333333333333333333333333333", "MarkerConfigs", MarkersJson(), true);
        Geartide::Tools::Services::RegisterService(configs);
        Geartide::Tools::Services::RegisterService(features);
        Brannock::Progresses progresses;
        // Loading is a task that may need frames to finish, so the host is run until it completes,
        // and the result is read after that.
        Engine::Task<void> loading = configs.OnRegistered(progresses);
        host->RunUntil([&] { return loading.IsCompleted(); }, 10);
        loading.Result();

        world = std::make_unique<Brannock::World>();
        // The order of the systems counts. Detectors come first, then jobs, then triggers, so a
        // pad filled by the job loop can open the next pad within the same frame.
        world->AddSystem<Geartide::DetectorSystem>();
        world->AddSystem<Geartide::JobSystem>();
        world->AddSystem<Geartide::Triggers::TriggerSystem>()->Load();
        markers = world->AddSystem<MarkerSystem>();
        shots = world->AddSystem<CameraWorkSystem>();
    }
    // The world goes first, while the host, the configs and the features it was built on still
    // exist. The markers and shots pointers lead into it and must not be used afterwards.
    void TearDown() override { world.reset(); }

    // A pad with its collider, container, frame, animation and one detector, set up at the level
    // and added to the world; not unlocked before the next frame.
    template <class Kind = MarkerActor>
    Kind* AddMarker(const std::string& id, int level, bool clearOnStop = false) {
        // The id, collider, container, frame, animation and detector are all in place before
        // SetupData picks the trigger for the level and the marker joins the world.
        auto* o = Engine::SceneObject::Create("Marker " + id);
        auto* marker = o->AddComponent<Kind>();
        marker->SetId(id);
        marker->SetClearOnStop(clearOnStop);
        marker->SetCollider(o->AddComponent<Engine::BoxCollider>());
        // Must be the first child made under the pad: Gate and Container look it up as child 0.
        // The volume made further down becomes child 1.
        auto* container = Engine::SceneObject::Create("Container " + id, o->GetTransform());
        marker->SetMarkerContainer(container);
        // First child of the container, which is where the size test looks for the rectangle.
        auto* frame = Engine::SceneObject::Create("Frame " + id, container->GetTransform());
        frame->AddComponent<Engine::RectTransform>();
        marker->SetFrame(frame->AddComponent<Brannock::UI::Image>());
        marker->SetAnimation(container->AddComponent<GateAnimation>());
        auto* volume = Engine::SceneObject::Create("Volume " + id, o->GetTransform());
        marker->SetTriggers({volume->AddComponent<Geartide::TriggerDetector>()});
        // Gives the pad its unlock trigger, if the config and the graph have one for this level.
        // No frame runs in this helper, so a caller still sees that trigger waiting.
        marker->SetupData("Parent " + id, level);
        world->AddActor(marker).Result();
        return marker;
    }
    // Works for pads made by AddMarker, where child 0 is the container and carries the animation.
    // A pad built with another child order would give a null or wrong result.
    static GateAnimation* Gate(MarkerActor* m) {
        return m->GetSceneObject()->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<GateAnimation>();
    }
    static Engine::SceneObject* Container(MarkerActor* m) {
        return m->GetSceneObject()->GetTransform()->GetChild(0)->GetSceneObject();
    }
    // Looks at the box on the pad itself, not at the detector on its volume child.
    static bool ColliderOn(MarkerActor* m) { return m->GetSceneObject()->GetComponent<Engine::BoxCollider>()->Enabled(); }
    // Shown with its animation ended.
    void Show(MarkerActor* m) {
        // The task stops inside the gate's DoShow, so it is let run on its own and ended by the
        // next line. Opening first would not work, because DoShow puts in a new gate when it
        // starts.
        m->ShowAnimated().Forget();
        Gate(m)->Open();
    }
    // Speed is the share of a pad filled per second. With the usual 0.25 s frame, speed 1 adds
    // 0.25 a frame and needs four frames, speed 4 fills a pad in one, and speed 0.5 needs eight.
    JobTests::Unit* AddUnit(const std::string& name, float speed = 1) {
        auto* o = Engine::SceneObject::Create(name);
        o->AddComponent<Geartide::TriggerDetector>();
        o->AddComponent<Engine::SphereCollider>();
        auto* unit = o->AddComponent<JobTests::Unit>();
        unit->speed = speed;
        // Ties the object that the detector meets to the unit, which is what the job loop puts to
        // work.
        o->AddComponent<Geartide::TriggerUnit>()->SetUnit(unit);
        world->AddActor(unit).Result();
        return unit;
    }
    // Calls the detector directly instead of moving bodies through physics. The tests run a frame
    // afterwards before they look at the effect on the pad.
    static void Enter(MarkerActor* m, JobTests::Unit* u) {
        m->Triggers()[0].Get()->OnTriggerEnter(*u->GetComponent<Engine::Collider>());
    }
    static void Exit(MarkerActor* m, JobTests::Unit* u) {
        m->Triggers()[0].Get()->OnTriggerExit(*u->GetComponent<Engine::Collider>());
    }
    // Four frames at the default step make one second, and the fill counts in the tests below rest
    // on that.
    void Frames(int n, float dt = 0.25f) { host->RunFrames(n, dt); }

    // Declared ahead of the host so that the folder outlives it: members are destroyed in reverse
    // order.
    TestSupport::TempFolder content{"markers"};
    std::unique_ptr<Engine::TestHost> host;
    TestSupport::ScriptedConfigsService configs;
    Features features;
    std::unique_ptr<Brannock::World> world;
    MarkerSystem* markers = nullptr;
    CameraWorkSystem* shots = nullptr;
};

// Runs twice in one world, first without the camera feature and then with it. The first pad stays
// in the world, so the second pass takes another id that also opens from the start node.
TEST_F(MarkerTest, AnUnlockedMarkerShowsAfterItsAnimationWithAShotWhenShotsAreUnlocked) {
    for (bool withShots : {false, true}) {
        SCOPED_TRACE(withShots);
        // Has to be ready before the frame that unlocks the pad, since the shot is expected from
        // that unlocking.
        if (withShots) features.ready.insert(MarkerActor::CameraWorkFeature);
        MarkerActor* marker = AddMarker(withShots ? "Pad_A" : "Pad_C", 1);
        EXPECT_NE(marker->UnlockTrigger(), nullptr);
        EXPECT_FALSE(marker->IsShown());
        EXPECT_FALSE(Container(marker)->ActiveSelf());
        // The gate starts with shown set to true, so false here proves that Hide was called. The
        // hides counter moves in DoHide, so zero proves that no animated hide was started.
        EXPECT_FALSE(Gate(marker)->shown) << "hidden at once, not animated";
        EXPECT_EQ(Gate(marker)->hides, 0);

        // The start node is open from the beginning, so one frame is enough to fire the trigger.
        // The show animation then waits at the gate, with the container on and the collider still
        // off.
        Frames(1);
        EXPECT_EQ(marker->UnlockTrigger(), nullptr) << "a fired trigger is let go";
        EXPECT_TRUE(marker->IsShown());
        EXPECT_TRUE(Container(marker)->ActiveSelf());
        EXPECT_FALSE(ColliderOn(marker)) << "the collider waits for the animation";
        Gate(marker)->Open();
        EXPECT_TRUE(ColliderOn(marker));

        // The pass without the feature adds no shot, so the one found in the second pass belongs
        // to the second pad.
        ASSERT_EQ(shots->CameraWorkers().size(), withShots ? 1u : 0u);
        if (withShots) {
            // The cast gives null for any other kind of camera worker, and the assertion below
            // stops the test before the pointer is used.
            auto* shot = dynamic_cast<CameraWorkActorWithEffect*>(shots->CameraWorkers()[0]);
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->EffectName(), "CurrentMarkerVfx");
            EXPECT_EQ(shot->Target(), marker->Transform());
            EXPECT_FALSE(shot->IsManualElapse());
        }
    }
}

// Covers three ways to end up without a trigger. Pad_X has no config, so its highest level is 0
// and level 1 is past it. Level 4 of Pad_A is past 3. Level 3 is within the config but has no
// node, and that case alone logs an error.
TEST_F(MarkerTest, WithoutConfigNodeOrLevelLeftAMarkerGetsNoTriggerAndStaysHidden) {
    struct Case {
        std::string id;
        int level;
        bool maxLevel;
        std::string error;
    };
    const Case cases[] = {
        {"Pad_X", 1, true, ""},
        {"Pad_A", 4, true, ""},
        {"Pad_A", 3, false, "Marker node [Pad_A:3] not found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + ":" + std::to_string(c.level));
        // Drops what was logged during set-up and by earlier cases, so each check sees the
        // messages of its own marker.
        host->ClearLog();
        MarkerActor* marker = AddMarker(c.id, c.level);
        EXPECT_EQ(marker->IsMaxLevel(), c.maxLevel);
        EXPECT_EQ(marker->UnlockTrigger(), nullptr);
        if (c.error.empty()) {
            EXPECT_FALSE(host->HasLog(Engine::LogType::Error, "Marker node"));
        } else {
            EXPECT_TRUE(host->HasLog(Engine::LogType::Error, c.error));
        }
        // A pad with an open trigger shows after one frame, so two are enough to prove that this
        // one has none.
        Frames(2);
        EXPECT_FALSE(marker->IsShown());
    }
    EXPECT_EQ(AddMarker("Pad_A", 3)->MaxLevel(), 3);
    EXPECT_EQ(AddMarker("Pad_X", 1)->MaxLevel(), 0);
}

// The unit works at speed 1: the first frame brings the pad to 0.25 and the next three to 1, which
// triggers it. The outcome has to be the same whether or not the pad clears its progress on a
// stop.
TEST_F(MarkerTest, AFilledMarkerTriggersOnceAndIgnoresWorkUntilTheLoopClearsIt) {
    for (bool clearOnStop : {false, true}) {
        SCOPED_TRACE(clearOnStop);
        MarkerActor* marker = AddMarker("Pad_A", 1, clearOnStop);
        Frames(1);
        // Ends the show animation, which turns the collider on before the unit steps onto the pad.
        Gate(marker)->Open();
        std::vector<MarkerActor*> fired;
        marker->Triggered.Subscribe([&](MarkerActor* m) { fired.push_back(m); });
        JobTests::Unit* unit = AddUnit(clearOnStop ? "Cleared" : "Kept");
        Enter(marker, unit);
        Frames(1);
        EXPECT_TRUE(marker->IsOccupied);
        EXPECT_TRUE(marker->IsActive);
        Frames(3);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0], marker);
        EXPECT_TRUE(marker->IsTriggered());
        // The progress is back at 0 as soon as the pad has triggered, even for the pad that keeps
        // its progress when a worker leaves.
        EXPECT_EQ(marker->Progress(), 0);
        EXPECT_FALSE(marker->IsOccupied);

        // Until cleared, whatever the loop would do is ignored.
        marker->OnInteractionStarted();
        EXPECT_FALSE(marker->IsOccupied);
        EXPECT_FALSE(marker->IsActive);
        // Calls the finish by hand a second time. As the pad is still marked as triggered, no
        // second event may be raised, or one fill would count twice.
        marker->OnInteractFinished();
        EXPECT_EQ(fired.size(), 1u);

        // The finish stopped it: the loop lets the unit go and clears it on the next frame.
        Frames(1);
        EXPECT_FALSE(marker->IsTriggered());
        EXPECT_FALSE(marker->IsStopped);
        EXPECT_EQ(unit->ActiveJob, nullptr);
        EXPECT_EQ(fired.size(), 1u);
        // The next pass adds another Pad_A to the same world, so this one is taken out first.
        marker->Dispose();
    }
}

// Two frames at speed 1 bring the pad to 0.5. Leaving then either keeps that half for the next
// visit or drops it to 0, depending on the clear flag.
TEST_F(MarkerTest, LeavingStopsTheFillKeepingOrDroppingTheProgress) {
    for (bool clearOnStop : {false, true}) {
        SCOPED_TRACE(clearOnStop);
        MarkerActor* marker = AddMarker("Pad_A", 1, clearOnStop);
        Frames(1);
        Gate(marker)->Open();
        JobTests::Unit* unit = AddUnit("Walker");
        Enter(marker, unit);
        Frames(2);
        // The exit takes effect before the jobs of the next frame, so that frame adds nothing: the
        // kept progress is 0.5 and not 0.75.
        Exit(marker, unit);
        Frames(1);
        EXPECT_FALSE(marker->IsOccupied);
        EXPECT_FALSE(marker->IsActive);
        EXPECT_TRUE(marker->IsStopped);
        EXPECT_NEAR(marker->Progress(), clearOnStop ? 0 : 0.5f, 1e-6f);
        marker->Dispose();
    }
}

// Follows two pads through the graph: filling Pad_A at level 1 opens Pad_B at level 1, and level 2
// of Pad_B waits for Pad_A to leave its own level 2 behind.
TEST_F(MarkerTest, AFilledMarkerOpensTheNextMarkerAndANewLevelWaitsForItsOwnTrigger) {
    MarkerActor* a = AddMarker("Pad_A", 1);
    MarkerActor* b = AddMarker("Pad_B", 1);
    // Pad_A shows after the first frame. The second gives Pad_B time to show too, if it were
    // wrongly left open.
    Frames(2);
    EXPECT_TRUE(a->IsShown());
    EXPECT_FALSE(b->IsShown()) << "Pad_B waits for Pad_A to be filled";

    Gate(a)->Open();
    // Speed 4 over 0.25 s makes a full pad in a single frame, so the fill and the opening of Pad_B
    // fall into the same frame.
    JobTests::Unit* unit = AddUnit("Player", 4);
    Enter(a, unit);
    Frames(1);
    EXPECT_TRUE(a->IsTriggered());
    EXPECT_TRUE(b->IsShown()) << "the trigger system runs after the job loop";

    // Bought: the owner moves Pad_B on; level 2 needs Pad_A past its second level.
    Gate(b)->Open();
    // Moving to a new level hides the pad at once, without the animation, and gives it a new
    // trigger for that level.
    b->UpdateLevel(2);
    EXPECT_FALSE(b->IsShown());
    EXPECT_FALSE(ColliderOn(b));
    EXPECT_FALSE(Container(b)->ActiveSelf());
    ASSERT_NE(b->UnlockTrigger(), nullptr);
    // Pad_A has been filled at level 1 but not moved on, so node a2 is not done and node b2,
    // linked to it, stays closed.
    Frames(2);
    EXPECT_FALSE(b->IsShown());
    // Level 3 has no node of its own, yet reaching it puts Pad_A past level 2, and that is what b2
    // waits for.
    a->UpdateLevel(3);
    Frames(2);
    EXPECT_TRUE(b->IsShown());
    // Pad_B has two levels in the config, so at level 3 there is nothing left to unlock.
    b->UpdateLevel(3);
    EXPECT_EQ(b->UnlockTrigger(), nullptr) << "past the last level";
}

// Its collider off, the pad hears of no one leaving it: hiding forgets who stood on it, so a hidden
// pad neither goes on filling nor holds its worker.
TEST_F(MarkerTest, AHiddenMarkerForgetsWhoStoodOnItAndFillsNoMore) {
    MarkerActor* marker = AddMarker("Pad_A", 1);
    Frames(1);
    Gate(marker)->Open();
    // At half speed a frame adds 0.125. The pad is therefore far from full when it is hidden, and
    // the eight frames further down would fill it if the work went on.
    JobTests::Unit* unit = AddUnit("Worker", 0.5f);
    Enter(marker, unit);
    Frames(1);
    ASSERT_TRUE(marker->IsOccupied);
    ASSERT_EQ(unit->ActiveJob, marker);

    marker->Hide();
    // Gives the job loop one frame to let the worker go. The progress is read after it, so the
    // comparison covers the frames in which nothing may change.
    Frames(1);
    const float progress = marker->Progress();
    Frames(8);
    EXPECT_EQ(marker->Progress(), progress) << "no filling while hidden";
    EXPECT_FALSE(marker->IsTriggered());
    EXPECT_FALSE(marker->IsOccupied);
    EXPECT_EQ(unit->ActiveJob, nullptr) << "the worker is let go";
    EXPECT_TRUE(marker->Triggers()[0].Get()->TriggeredObjects().empty());
    marker->Dispose();
}

// Pad_X has no config and so no trigger, which leaves showing and hiding entirely to the test.
TEST_F(MarkerTest, AnimatedShowAndHideRunOnlyFromTheOtherState) {
    MarkerActor* marker = AddMarker("Pad_X", 1);
    GateAnimation* gate = Gate(marker);
    // The pad starts hidden, so this call must not reach DoHide. The second ShowAnimated below is
    // refused in the same way, and shows stays at 1.
    marker->HideAnimated().Forget();
    EXPECT_EQ(gate->hides, 0);

    Show(marker);
    marker->ShowAnimated().Forget();
    EXPECT_EQ(gate->shows, 1);

    // The task is kept here rather than forgotten, so the test can check that opening the gate
    // completes it with no frame in between.
    Engine::Task<void> hiding = marker->HideAnimated();
    EXPECT_FALSE(marker->IsShown());
    EXPECT_FALSE(ColliderOn(marker)) << "the collider goes first";
    EXPECT_TRUE(Container(marker)->ActiveSelf()) << "the container waits for the animation";
    gate->Open();
    EXPECT_TRUE(hiding.IsCompleted());
    EXPECT_FALSE(Container(marker)->ActiveSelf());
    EXPECT_EQ(gate->hides, 1);
}

// The width of the size goes to the collider's x and its height to z, with a fixed thickness of
// 0.2: a size of 4 by 2.5 gives a collider of 4, 0.2, 2.5.
TEST_F(MarkerTest, SetSizeSizesTheFrameAndTheColliderFootprint) {
    MarkerActor* marker = AddMarker("Pad_X", 1);
    auto* rect = Container(marker)->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Engine::RectTransform>();
    auto* collider = marker->GetSceneObject()->GetComponent<Engine::BoxCollider>();
    struct Case {
        std::optional<glm::vec2> size;
        glm::vec2 expected;
    };
    // With no size given the pad falls back to 6 by 3, and the second case shows that a given size
    // replaces it.
    for (const Case& c : {Case{std::nullopt, {6, 3}}, Case{glm::vec2(4, 2.5f), {4, 2.5f}}}) {
        marker->SetSize(c.size);
        EXPECT_EQ(rect->SizeDelta(), c.expected);
        EXPECT_EQ(collider->Size(), glm::vec3(c.expected.x, 0.2f, c.expected.y));
    }
}

// Lookup by id also finds hidden pads, while the lookups for active markers need the pad to be
// shown and to have an id.
TEST_F(MarkerTest, TheSystemFindsMarkersByIdKindAndVisibilityButNeverWithoutAnId) {
    MarkerActor* hidden = AddMarker("Pad_X", 1);
    MarkerActor* nameless = AddMarker("", 1);
    MarkerActor* shown = AddMarker("Pad_Y", 1);
    RestPad* rest = AddMarker<RestPad>("Rest_1", 1);
    Show(nameless);
    // Has to be checked before the next pad is shown: at this point the nameless pad is the only
    // visible one, and it must not be returned.
    EXPECT_EQ(markers->GetAnyActiveMarker<MarkerActor>(), nullptr);
    Show(shown);

    EXPECT_EQ(markers->GetMarker<MarkerActor>("Pad_X"), hidden);
    EXPECT_EQ(markers->GetMarker<MarkerActor>("pad_x"), nullptr) << "ordinal comparison";
    EXPECT_EQ(markers->GetMarker<RestPad>("Pad_X"), nullptr) << "not of the kind asked";
    EXPECT_EQ(markers->GetMarker<RestPad>("Rest_1"), rest);
    EXPECT_EQ(markers->GetAnyActiveMarker<MarkerActor>(), shown);
    Show(rest);
    // Asking for the base kind also returns the derived pads, in the order in which they were
    // added to the world.
    EXPECT_THAT(markers->GetAllActiveMarkers<MarkerActor>(), ::testing::ElementsAre(shown, rest));
    EXPECT_THAT(markers->GetAllActiveMarkers<RestPad>(), ::testing::ElementsAre(rest));
    // The overload without a kind returns the interface. The expected marker is cast to the same
    // interface, so both sides are compared as the same pointer type.
    Geartide::Triggers::IMarkerTarget* target = markers->GetMarker(std::string("Pad_Y"));
    EXPECT_EQ(target, static_cast<Geartide::Triggers::IMarkerTarget*>(shown));

    shown->Dispose();
    EXPECT_EQ(markers->GetMarker<MarkerActor>("Pad_Y"), nullptr) << "gone with the world";
}

TEST_F(MarkerTest, AStaffPadIsFoundByItsKindOnlyWhileShownWithAnIdAndPastTheLevelAsked) {
    // Sets the kind before showing the pad. None of these ids are in the config, so no trigger
    // shows a pad behind the test's back.
    auto staff = [&](const std::string& id, int level, Geartide::AgentType type, bool shown) {
        auto* pad = AddMarker<StaffPad>(id, level);
        pad->type = type;
        if (shown) Show(pad);
        return pad;
    };
    using Geartide::AgentType;
    // The first three pads are all at level 3, past every level asked below, and each lacks one
    // thing: this one is not a staff pad, the next has no id and the third is hidden.
    Show(AddMarker("Pad_Plain", 3));
    staff("", 3, AgentType::Mechanic, true);
    staff("Mech_Hidden", 3, AgentType::Mechanic, false);
    StaffPad* hire = staff("Mech_Hire", 1, AgentType::Mechanic, true);
    StaffPad* store = staff("Store_1", 2, AgentType::Storekeeper, true);
    StaffPad* train = staff("Mech_Train", 2, AgentType::Mechanic, true);
    struct Case {
        AgentType type;
        int targetLevel;
        MarkerActor* found;
    };
    // The level must be greater than the one asked. Past 0, both shown mechanic pads fit and the
    // one added first is returned. Past 1, the hire pad at level 1 drops out and the training pad
    // at level 2 is left. Past 2, nothing fits.
    const Case cases[] = {{AgentType::Mechanic, 0, hire},      {AgentType::Mechanic, 1, train},
                          {AgentType::Mechanic, 2, nullptr},   {AgentType::Storekeeper, 0, store},
                          {AgentType::Storekeeper, 2, nullptr}, {AgentType::Admin, 0, nullptr}};
    for (const Case& c : cases) {
        // The kind is an enum class, which a stream does not print by itself, so it goes out as a
        // number.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " past " << c.targetLevel);
        EXPECT_EQ(markers->GetAssistantMarker(c.type, c.targetLevel), c.found);
    }
}

}  // namespace
}  // namespace MarkerTests
