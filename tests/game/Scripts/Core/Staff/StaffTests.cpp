// Hired staff over the shipped services, pools and tuning: which repair pad a mechanic takes, the
// staff's restart and the levels bought while a hire is on his way, and the storekeepers' rounds.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AssetManager/Progresses.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ContentConfig.h"
#include "Scripts/Core/AgentsInteractables/IAgentsBehaviourSystem.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Staff/AssistantContentView.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Staff/MechanicsSystem.h"
#include "Scripts/Core/Staff/StoreKeepersSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/NavigationFixture.h"
#include "support/ShippedServicesHost.h"

namespace {

using namespace Geartide;
using Pool = Brannock::ObjectPool::CorePool;

// The shipped services over the station's start-up hooks.
struct StationHost : TestSupport::ShippedServicesHost {
    // The services start in the constructor, so they are already running when the fixture's SetUp
    // asks for pools, systems or saved data.
    StationHost() : ShippedServicesHost(DefaultOptions(), true) { StartServices(); }
};

// The router as the staff systems call it: it records whom it was handed and, like the real one,
// drops a mechanic's finished pad.
class Router : public Brannock::BaseSystem<>, public IAgentsBehaviourSystem {
public:
    // Actors, disposal and ordinary requests are ignored: the tests only look at who was handed to
    // the router and who was forced out of it.
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}
    // The agent is recorded before the marker is cleared. An agent that is no IAssistant makes the
    // cast give null and is only recorded. Without the clearing, a mechanic would still hold his
    // finished pad when the tests read ReservedMarker().
    void HandleBehaviour(AgentActor* agent) override {
        handled.push_back(agent);
        if (auto* assistant = dynamic_cast<IAssistant*>(agent)) assistant->ClearMarker();
    }
    void RequestAgent(AgentActor*, const glm::vec3&, Action, Action) override {}
    void ForceRequestAgent(AgentActor* agent) override { released.push_back(agent); }

    // Both lists keep call order and repeated calls, and nothing empties them during a test.
    // Comparing the whole vector therefore also proves that nobody was handed over twice.
    std::vector<AgentActor*> handled;
    std::vector<AgentActor*> released;
};

// Ground shared by the staff tests: a host with services, a world with the update system and the
// recording router, and helpers that put spots, staff and pads into it. The derived fixtures add
// the system under test on top, so their SetUp must call this one first.
class StaffTest : public ::testing::Test {
protected:
    // Navigation is set up and one frame is run before any system or agent exists. The router goes
    // in ahead of the staff systems that the derived fixtures and tests add.
    void SetUp() override {
        TestSupport::NavigationFixture::Instantiate();
        host.RunFrames(1);
        world.AddSystem<UpdateSystem>();
        router = world.AddSystem<Router>();
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the world is disposed
    // while the host and its services are still alive.
    void TearDown() override { world.Dispose(); }

    // A spot serving the groups, standing at x.
    AssistantMarkerContainer* Spot(AgentType type, std::vector<std::string> groups, float x = -3) {
        // The spot is only built and configured here, not added to the world. That is enough for
        // Hire, which passes it straight to Init; SpotWithPad adds it for the tests that buy
        // levels.
        auto* object = Engine::SceneObject::Create("Spot");
        object->GetTransform()->SetPosition({x, 0, 3});
        auto* spot = object->AddComponent<AssistantMarkerContainer>();
        spot->SetAgentType(type);
        spot->SetAvailableGroups(std::move(groups));
        return spot;
    }

    // A pooled staff member started at the spot with the saved level, in the world.
    template <class T>
    T* Hire(AgentType type, AssistantMarkerContainer& spot, int level = 1) {
        // The pool is picked by the agent type and the result typed by T, so the two must agree:
        // MechanicActor goes with AgentType::Mechanic, StorekeeperActor with
        // AgentType::Storekeeper.
        auto* staff = Pool::Get<T>(PoolKeys::StaffActor(type));
        EXPECT_NE(staff, nullptr);
        // EXPECT_NE records a failure but does not leave the function, so the null case has to
        // return before Init is called.
        if (!staff) return nullptr;
        // Init is asynchronous and needs host frames to finish; the member joins the world only
        // afterwards, already configured. The level is the saved one, counted from 1, while the
        // actor's own Level() counts from 0: saved level 3 becomes index 2.
        auto init = staff->Init(level, spot);
        host.RunUntil([&] { return init.IsCompleted(); }, 30);
        init.Result();
        auto added = world.AddActor(staff);
        host.RunUntil([&] { return added.IsCompleted(); }, 30);
        return staff;
    }

    // A pooled pad of the bay at x, shown unless told otherwise, in the world.
    RepairMarkerActor* Pad(const std::string& bay, float x, bool shown = true) {
        auto* pad = Pool::Get<RepairMarkerActor>(PoolKeys::RepairMarkerActor);
        EXPECT_NE(pad, nullptr);
        // All pads get the same breakage, so a mechanic's choice between them can depend only on
        // bay, order, visibility and occupation.
        pad->Init(BreakagePlacement::Hood, BreakageType::EngineSmoke, bay);
        pad->GetTransform()->SetPosition({x, 0, -3});
        auto added = world.AddActor(pad);
        host.RunUntil([&] { return added.IsCompleted(); }, 30);
        // The show animation is started but not awaited; the single frame after it is all the pad
        // gets before the caller goes on. Because of these frames a running MechanicsSystem may
        // send a free mechanic to the pad before Pad returns.
        if (shown) pad->ShowAnimated().Forget();
        host.RunFrames(1);
        // Every pad made here is remembered so that Leave can take it out. A pad finished through
        // Complete stays in the list and is handed to RemoveActor again there.
        pads.push_back(pad);
        return pad;
    }

    // The pad completes the way a car sees it go: out of the world first, then its raise.
    void Complete(RepairMarkerActor* pad) {
        // The order matters: when the raise makes a mechanic look for his next pad, the finished
        // one has already left the world and cannot be chosen again.
        world.RemoveActor(pad);
        pad->Triggered.Raise(pad);
    }

    // Takes the staff and every pad out of the world.
    void Leave(const std::vector<AssistantActor*>& staff) {
        // Tests that loop over cases share one world, so each case has to take its own actors out.
        // Clearing the list keeps the next case from touching pads that went back earlier.
        for (AssistantActor* member : staff) world.RemoveActor(member);
        for (RepairMarkerActor* pad : pads) world.RemoveActor(pad);
        pads.clear();
    }

    // Members are destroyed in reverse order of declaration, so the host has to stay declared
    // before the world that relies on its services.
    StationHost host;
    Brannock::World world;
    Router* router = nullptr;
    std::vector<RepairMarkerActor*> pads;
};

// The mechanics system is added once the router is in the world and before anyone is hired, so it
// sees each mechanic and pad arrive.
class MechanicsTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        mechanics = world.AddSystem<MechanicsSystem>();
    }
    MechanicsSystem* mechanics = nullptr;
};

// Each case finishes one pad of bay 1 and reads where the mechanic goes next. A free shown pad of
// the same bay wins, then an occupied shown one there, and only then a pad of his other bay.
TEST_F(MechanicsTest, AFinishedPadLeadsToTheNextShownPadOfTheSameBayEvenWhenItIsTheOnlyOneAndOccupied) {
    struct Case {
        const char* name;
        // Per other pad of bay 1: shown, occupied.
        std::vector<std::pair<bool, bool>> pads;
        // Index into those pads; -1: a pad of bay 2.
        int expected;
    };
    // In the first case pad 0 is occupied, so pad 1 is taken although pad 2 is free as well. In
    // the second, pad 0 is hidden and pad 1 is the only one shown, so it is taken despite being
    // occupied. In the last nothing is shown in bay 1, and -1 stands for the bay 2 pad.
    const std::vector<Case> cases{
        {"first unoccupied of several", {{true, true}, {true, false}, {true, false}}, 1},
        {"the only shown one, though occupied", {{false, false}, {true, true}}, 1},
        {"hidden pads do not count", {{false, false}, {true, false}}, 1},
        {"no pad left in the bay", {{false, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This mechanic serves bay 2 alone and is given a pad of his own there, so he does not
        // hold the bay 2 pad that the last case expects the other man to reach.
        auto* busy = Hire<MechanicActor>(AgentType::Mechanic, *Spot(AgentType::Mechanic, {"Bay 2"}));
        auto* mechanic = Hire<MechanicActor>(AgentType::Mechanic, *Spot(AgentType::Mechanic, {"Bay 1", "Bay 2"}));
        RepairMarkerActor* done = Pad("Bay 1", -8);
        std::vector<RepairMarkerActor*> others;
        for (std::size_t i = 0; i < c.pads.size(); ++i) {
            others.push_back(Pad("Bay 1", -7 + static_cast<float>(i), c.pads[i].first));
            // Occupation is set after Pad has returned, so during the frames run inside Pad the
            // new pad is still unoccupied.
            others.back()->IsOccupied = c.pads[i].second;
        }
        RepairMarkerActor* elsewhere = Pad("Bay 2", 3);
        // The frames run inside Pad may already have sent the two men somewhere. Both are
        // therefore placed explicitly right before the completion, which makes the starting
        // position the same in each case.
        busy->MoveToMarker(Pad("Bay 2", 4));
        mechanic->MoveToMarker(done);
        Complete(done);
        // No frame is run between the completion and this check: the next pad has to be reserved
        // within Complete itself, not by the dispatch in the late frame.
        ASSERT_NE(mechanic->ReservedMarker(), nullptr);
        // The cast gives both branches of the conditional a common pointer type, since the bay 2
        // pad and the vector's elements must meet as MarkerActor pointers.
        EXPECT_EQ(mechanic->ReservedMarker(), c.expected < 0 ? static_cast<MarkerActor*>(elsewhere)
                                                             : others[static_cast<std::size_t>(c.expected)]);
        EXPECT_FALSE(mechanic->Collider()->Enabled()) << "walking to it, not yet detectable";
        Leave({busy, mechanic});
    }
}

// Two ways of getting a pad are followed here: the late frame pairs waiting pads with free
// mechanics, and a completion gives the finishing mechanic a waiting pad directly.
TEST_F(MechanicsTest, NewPadsGoToFreeMechanicsInTheLateFrameAndNeverTwiceToOnePad) {
    // Alone, a new mechanic's first search finds nothing: the router takes both.
    auto* first = Hire<MechanicActor>(AgentType::Mechanic, *Spot(AgentType::Mechanic, {"Bay 1"}));
    auto* second = Hire<MechanicActor>(AgentType::Mechanic, *Spot(AgentType::Mechanic, {"Bay 1"}));
    // The router drops markers and starts nothing by itself, so both men remain free for the pads
    // that follow.
    EXPECT_EQ(router->handled, (std::vector<AgentActor*>{first, second}));

    // Two pads arrive in one frame: one each, in registration order.
    world.ChangeUpdateFactor(0, false, 0);
    // With the update factor at 0 the frames inside Pad dispatch nobody. Both pads are thus
    // waiting together when time runs again, as if they had come in one frame; otherwise the first
    // would be assigned before the second existed.
    RepairMarkerActor* a = Pad("Bay 1", -5);
    RepairMarkerActor* b = Pad("Bay 1", -4);
    EXPECT_EQ(first->ReservedMarker(), nullptr) << "dispatched in the late frame only";
    world.ChangeUpdateFactor(1, false, 0);
    host.RunFrames(1);
    EXPECT_EQ(first->ReservedMarker(), a);
    EXPECT_EQ(second->ReservedMarker(), b);
    // One forced release per mechanic and in the same order as the pads were given out, so no man
    // was pulled from his rest place twice.
    EXPECT_EQ(router->released, (std::vector<AgentActor*>{first, second})) << "taken out of their rest places";

    // A pad with nobody free waits until a mechanic finishes.
    RepairMarkerActor* c = Pad("Bay 1", -3);
    host.RunFrames(2);
    EXPECT_EQ(first->ReservedMarker(), a);
    EXPECT_EQ(second->ReservedMarker(), b);
    // Pad b was registered before c and belongs to the second mechanic. Marking it occupied makes
    // c the only unoccupied pad left in the bay, so the finishing mechanic must get c.
    b->IsOccupied = true;
    Complete(a);
    EXPECT_EQ(first->ReservedMarker(), c);
    Leave({first, second});
}

TEST_F(MechanicsTest, LowerLevelsFeedTheAnimatorALargerSpeedAndTheTuningSetsTheSpeeds) {
    // The shipped mechanic list has five levels: index 4 is the top.
    struct Case {
        int savedLevel;
        float factor;
    };
    // Saved level 5 is index 4, the top, with factor 1; saved level 2 is index 1 with factor 3, so
    // an agent value of 0.4 reaches the animator as 1.2. Saved level 9 lies past the list and
    // behaves like the top level.
    for (const Case c : {Case{5, 1}, Case{2, 3}, Case{9, 1}}) {
        SCOPED_TRACE(c.savedLevel);
        auto* mechanic = Hire<MechanicActor>(AgentType::Mechanic, *Spot(AgentType::Mechanic, {}), c.savedLevel);
        host.RunFrames(2);
        EXPECT_EQ(mechanic->MaxLevel(), 4);
        ASSERT_NE(mechanic->Config(), nullptr);
        // MaxSpeed and WorkSpeed() are compared with the config of the mechanic's own level
        // instead of fixed numbers, so retuning the shipped values does not break the test.
        EXPECT_FLOAT_EQ(mechanic->MaxSpeed, mechanic->Config()->MoveSpeed());
        EXPECT_FLOAT_EQ(mechanic->WorkSpeed(), mechanic->Config()->WorkSpeed());
        mechanic->Agent()->SetSpeed(2);  // 0.4 from the agent
        EXPECT_FLOAT_EQ(mechanic->AnimatorSpeed(), 0.4f * c.factor);
        Leave({mechanic});
    }
}

TEST_F(MechanicsTest, AMechanicIsReadyToWorkOnlyWhileHisAnimatorIsInTheRepairState) {
    auto* mechanic = Hire<MechanicActor>(AgentType::Mechanic, *Spot(AgentType::Mechanic, {"Bay 1"}));
    ASSERT_NE(mechanic, nullptr);
    // The look is loaded first because the test needs an Animator with its states; the assertion
    // below stops the test if none came with the skin.
    auto look = mechanic->SetSkin(static_cast<int>(SkinViewId::Man_Mechanic_2), 0);
    ASSERT_TRUE(host.RunUntil([&] { return look.IsCompleted(); }, 60));
    look.Result();
    host.RunFrames(1);
    ASSERT_TRUE(mechanic->Animator);
    RepairMarkerActor* pad = Pad("Bay 1", -5);
    EXPECT_FALSE(mechanic->ReadyToStartWork());
    // The job is started by a direct call, without walking to the pad, so the animator's state is
    // the only thing still missing for readiness.
    mechanic->OnJobStarted(pad);
    EXPECT_FALSE(mechanic->ReadyToStartWork()) << "the animator enters Repair on its next step";
    host.RunFrames(1);
    EXPECT_EQ(mechanic->Animator->CurrentStateName(), "Repair");
    EXPECT_TRUE(mechanic->ReadyToStartWork());
    mechanic->OnJobFinished(pad);
    // Readiness ends with the job at once, before another frame runs. The state name is checked
    // one frame later, when the animator has had a step to leave Repair.
    EXPECT_FALSE(mechanic->ReadyToStartWork());
    host.RunFrames(1);
    EXPECT_NE(mechanic->Animator->CurrentStateName(), "Repair");
    Leave({mechanic});
}

// AssistantsSystem is deliberately not added here. Each test adds it at its own moment: after the
// spots to play a restart with saved staff, or before them to watch a hire happen.
class HiringTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        cameras = world.AddSystem<Core::Systems::CameraSystem::CameraWorkSystem>();
        world.AddSystem<MarkerSystem>();
        core = Tools::Services::Get<DataService>()->Core();
    }

    // A spot with its pad of the id, in the world.
    AssistantMarkerContainer* SpotWithPad(AgentType type, const std::string& padId, float x) {
        // The pad's id is the key of the saved record, so the id and the link to the spot must be
        // set before the spot enters the world. Only then can the spot show its saved level, as
        // the restart test checks.
        AssistantMarkerContainer* spot = Spot(type, {"Bay 1"}, x);
        auto* pad = Engine::SceneObject::Create("Pad", spot->GetTransform())->AddComponent<AssistantMarker>();
        pad->SetId(padId);
        spot->SetMarker(pad);
        auto added = world.AddActor(spot);
        host.RunUntil([&] { return added.IsCompleted(); }, 30);
        added.Result();
        return spot;
    }

    Core::Systems::CameraSystem::CameraWorkSystem* cameras = nullptr;
    Data::CoreDataManager* core = nullptr;
};

TEST_F(HiringTest, ARestartBringsBackEveryHiredStaffMemberWithHisLookAndLevelWithoutCameraShots) {
    // These calls write the records an earlier session would have left, and they have to come
    // before the spots are created. The spot with the id "Never Hired" gets no record and must
    // stay empty.
    core->OnAssistantUpgraded("Mechanic", 3, AgentType::Mechanic, SkinViewId::Man_Mechanic_2);
    core->OnAssistantUpgraded("Storekeeper", 1, AgentType::Storekeeper, SkinViewId::Girl_Storekeeper_3);
    AssistantMarkerContainer* mechanicSpot = SpotWithPad(AgentType::Mechanic, "Mechanic", -3);
    AssistantMarkerContainer* keeperSpot = SpotWithPad(AgentType::Storekeeper, "Storekeeper", 3);
    SpotWithPad(AgentType::Mechanic, "Never Hired", -6);
    EXPECT_EQ(mechanicSpot->Level(), 3);

    auto* staff = world.AddSystem<AssistantsSystem>();
    // The wait is bounded, so a member who never arrives ends in the failing assertion below and
    // not in an endless loop.
    host.RunUntil([&] { return staff->Assistants().size() == 2; }, 300);
    ASSERT_EQ(staff->Assistants().size(), 2u) << "nobody for the spot never hired";
    struct Expected {
        const char* markerId;
        AgentType type;
        int levelIndex;
        SkinViewId view;
        AssistantMarkerContainer* spot;
    };
    // Saved levels 3 and 1 are expected as indices 2 and 0. The look comes from the record, while
    // the groups and the spawn position come from the spot.
    for (const Expected& e : {Expected{"Mechanic", AgentType::Mechanic, 2, SkinViewId::Man_Mechanic_2, mechanicSpot},
                              Expected{"Storekeeper", AgentType::Storekeeper, 0, SkinViewId::Girl_Storekeeper_3, keeperSpot}}) {
        SCOPED_TRACE(e.markerId);
        AssistantActor* member = staff->FindAssistant(e.markerId);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->Type(), e.type);
        EXPECT_EQ(member->Level(), e.levelIndex);
        EXPECT_EQ(member->ViewId, e.view);
        EXPECT_NE(member->SkinView(), nullptr);
        EXPECT_EQ(member->AvailableGroups(), e.spot->AvailableGroups());
        EXPECT_EQ(member->SpawnPosition, e.spot->SpawnPosition());
    }
    EXPECT_TRUE(cameras->CameraWorkers().empty());
    EXPECT_EQ(core->GetData<Data::AssistantData>("Mechanic").Level, 3) << "the restart saves nothing new";
}

// The level is bought twice in a row while the first purchase is still loading its man. The later
// level must survive both in the save and on the actor who finally appears.
TEST_F(HiringTest, ALevelBoughtWhileTheHireIsOnHisWayIsSavedAndAppliedWhenHeArrives) {
    auto* staff = world.AddSystem<AssistantsSystem>();
    int celebrated = 0;
    // The subscription lasts as long as this object, so it has to stay in scope until the hire has
    // arrived.
    Engine::ScopedSubscription upgraded = staff->OnAssistantUpgraded.Subscribe([&] { ++celebrated; });
    AssistantMarkerContainer* spot = SpotWithPad(AgentType::Mechanic, "Mechanic", -3);
    AssistantMarker* pad = spot->Marker();
    ASSERT_FALSE(pad->IsMaxLevel()) << "the shipped pad sells three levels";

    // A purchase is the pad's raise followed by one fixed step of the spot, driven by hand. No
    // host frame runs in between, so the look cannot finish loading between the two purchases.
    const auto buy = [&] {
        pad->Triggered.Raise(pad);
        spot->ManualFixedUpdate(0);
    };
    buy();
    EXPECT_EQ(spot->Level(), 1);
    EXPECT_TRUE(staff->Assistants().empty()) << "his look is still loading";
    buy();
    EXPECT_EQ(core->GetData<Data::AssistantData>("Mechanic").Level, 2) << "saved at once";

    host.RunUntil([&] { return celebrated > 0; }, 300);
    // Two purchases but one celebration: the level bought on the way is part of the arrival and is
    // not announced separately.
    ASSERT_EQ(celebrated, 1);
    AssistantActor* hired = staff->FindAssistant("Mechanic");
    ASSERT_NE(hired, nullptr);
    host.RunFrames(2);
    // Index 1 is saved level 2, the second purchase, although the hire was started by the first.
    EXPECT_EQ(hired->Level(), 1) << "he arrives at the level bought meanwhile";
    const auto& record = core->GetData<Data::AssistantData>("Mechanic");
    EXPECT_EQ(record.Level, 2) << "his arrival does not save level 1 over it";
    EXPECT_EQ(record.ViewId, hired->ViewId) << "the look chosen at hiring is kept";
    // This rules out that the comparison above holds merely because both looks were left at the
    // default value.
    EXPECT_NE(record.ViewId, SkinViewId{});
    EXPECT_FALSE(cameras->CameraWorkers().empty()) << "the hire is watched";
}

// The pad's label and icons, read from a template: the kind's own picture whenever it has one, the
// kind's name with a plus for the hire, "Level N" with an arrow for each training; past the last
// price the pad hides with its last label.
TEST_F(HiringTest, TheHiringPadShowsTheKindForTheHireAndTheNextLevelForEachTraining) {
    using nlohmann::json;
    // Builds the JSON form in which a template field points to a component on another object,
    // given by its path below the root, such as "Label/Face".
    const auto ref = [](const char* path, const char* component) { return json{{"ref", path}, {"component", component}}; };
    const auto sprite = [](const char* path) { return Engine::SpriteAtlasManager::GetSprite(path); };
    struct Case {
        AgentType type;
        const char* padId;
        const char* hireLabel;
        const char* picture;  // null: no picture of the kind
    };
    for (const Case& c : {Case{AgentType::Mechanic, "Mechanic", "Mechanic", "Icons/Character_Mechanic"},
                          Case{AgentType::Storekeeper, "Storekeeper", "Storekeeper", nullptr}}) {
        SCOPED_TRACE(c.padId);
        // Two different existing sprites play the plus and the arrow, so mixing them up would be
        // noticed. The picture dictionary holds only the mechanic, which is why the storekeeper
        // case expects a null picture.
        const json tree{
            {"name", "Content"},
            {"components",
             {{{"type", "AssistantContentView"},
               {"fields",
                {{"_assistantType", static_cast<int>(c.type)},
                 {"_iconUpgrade", ref("Icon", "SpriteRenderer")},
                 {"_markerIcon", ref("Picture", "SpriteRenderer")},
                 {"_label", ref("Label", "MultiText")},
                 {"_spritePlus", "Icons/Bucks"},
                 {"_spriteArrow", "Icons/Gems"},
                 {"_assistants", {{"_dictionary", {{{"Key", "Mechanic"}, {"Value", "Icons/Character_Mechanic"}}}}}}}}}}},
            {"children",
             {{{"name", "Icon"}, {"components", {{{"type", "SpriteRenderer"}}}}},
              {{"name", "Picture"}, {"components", {{{"type", "SpriteRenderer"}}}}},
              {{"name", "Label"},
               {"components", {{{"type", "MultiText"}, {"fields", {{"_foregroundTexts", {ref("Label/Face", "TextLabel")}}}}}}},
               {"children", {{{"name", "Face"}, {"components", {{{"type", "TextLabel"}}}}}}}}}}};
        Engine::SceneObject* content = Engine::Template::FromJson(tree).Instantiate();
        auto* view = content->GetComponent<AssistantContentView>();
        ASSERT_NE(view, nullptr);
        const auto* icon = content->GetTransform()->Find("Icon")->GetComponent<Engine::SpriteRenderer>();
        const auto* picture = content->GetTransform()->Find("Picture")->GetComponent<Engine::SpriteRenderer>();
        const auto* label = content->GetTransform()->Find("Label")->GetComponent<MultiText>();

        AssistantMarkerContainer* spot = Spot(c.type, {"Bay 1"});
        auto* pad = Engine::SceneObject::Create("Pad", spot->GetTransform())->AddComponent<AssistantMarker>();
        pad->SetId(c.padId);
        pad->SetContentView(view);
        spot->SetMarker(pad);
        auto added = world.AddActor(spot);
        host.RunUntil([&] { return added.IsCompleted(); }, 30);
        added.Result();
        // The purchase loop below counts to three, so it depends on this number; a change in the
        // shipped prices stops the test here with a clear reason.
        ASSERT_EQ(pad->MaxLevel(), 3) << "the shipped pad sells three levels";
        pad->ShowAnimated().Forget();
        host.RunFrames(1);
        ASSERT_TRUE(pad->IsShown());

        EXPECT_EQ(label->Value(), c.hireLabel);
        EXPECT_EQ(icon->Sprite(), sprite("Icons/Bucks"));
        EXPECT_EQ(picture->Sprite(), c.picture ? sprite(c.picture) : nullptr);
        for (int bought = 1; bought <= 3; ++bought) {
            SCOPED_TRACE(bought);
            pad->Triggered.Raise(pad);
            spot->ManualFixedUpdate(0);
            ASSERT_EQ(spot->Level(), bought);
            // After the first purchase the label offers "Level 2", after the second "Level 3".
            // After the third there is no fourth level to offer and "Level 3" stays.
            const int shown = std::min(bought + 1, 3);
            EXPECT_EQ(label->Value(), "Level " + std::to_string(shown));
            EXPECT_EQ(icon->Sprite(), sprite("Icons/Gems"));
            EXPECT_EQ(picture->Sprite(), c.picture ? sprite(c.picture) : nullptr);
        }
        EXPECT_FALSE(pad->IsShown()) << "nothing left to buy";
        world.RemoveActor(spot);
        world.RemoveActor(pad);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// The shipped location's hiring pads: the kind's picture throughout, a plus and the kind's name for
// the hire, an arrow and "Level N" for each training.
TEST_F(HiringTest, EachShippedHiringPadShowsItsKindForTheHireAndTheNextLevelForEachTraining) {
    const auto sprite = [](const std::string& path) { return Engine::SpriteAtlasManager::GetSprite(path); };
    Engine::SceneObject* location = host.InstantiateLocation();
    ASSERT_NE(location, nullptr);
    auto spots = location->GetComponentsInChildren<AssistantMarkerContainer>(true);
    ASSERT_EQ(spots.size(), 2u);
    std::vector<std::string> kinds;
    for (AssistantMarkerContainer* spot : spots) {
        // The same word serves as the hire label, as the ending of the picture's sprite name and
        // as the key into the content config, so those three must keep matching.
        const std::string kind = spot->AgentType() == AgentType::Mechanic ? "Mechanic" : "Storekeeper";
        SCOPED_TRACE(kind);
        kinds.push_back(kind);
        AssistantMarker* pad = spot->Marker();
        ASSERT_NE(pad, nullptr);
        Engine::Transform* content = pad->GetTransform()->Find("Container/Content");
        ASSERT_NE(content, nullptr);
        ASSERT_NE(content->GetComponent<AssistantContentView>(), nullptr);
        const auto* icon = content->Find("Icon")->GetComponent<Engine::SpriteRenderer>();
        const auto* picture = content->Find("Picture")->GetComponent<Engine::SpriteRenderer>();
        const auto* label = content->Find("Label")->GetComponent<MultiText>();
        ASSERT_TRUE(icon && picture && label);

        auto added = world.AddActor(spot);
        host.RunUntil([&] { return added.IsCompleted(); }, 30);
        added.Result();
        ASSERT_EQ(pad->MaxLevel(), 3);
        // The sprites are checked for null first: if a path were missing, a null icon on the pad
        // would equal the null lookup and the comparisons below would pass for nothing.
        ASSERT_NE(sprite("Icons/Plus"), nullptr);
        ASSERT_NE(sprite("Icons/Arrow"), nullptr);
        ASSERT_NE(sprite("Icons/Character_" + kind), nullptr);
        // Before each purchase: what the next one brings.
        for (int bought = 0; bought < 3; ++bought) {
            // The pad is read before each purchase: the kind with a plus at 0 bought, then "Level
            // 2" and "Level 3" with an arrow. The state after the last purchase is left to the
            // template test above.
            SCOPED_TRACE(bought);
            EXPECT_EQ(label->Value(), bought == 0 ? kind : "Level " + std::to_string(bought + 1));
            EXPECT_EQ(icon->Sprite(), sprite(bought == 0 ? "Icons/Plus" : "Icons/Arrow"));
            EXPECT_EQ(picture->Sprite(), sprite("Icons/Character_" + kind));
            pad->Triggered.Raise(pad);
            spot->ManualFixedUpdate(0);
            ASSERT_EQ(spot->Level(), bought + 1);
        }
        world.RemoveActor(spot);
        world.RemoveActor(pad);
    }
    // Sorting makes the check independent of the order in which the spots stand in the location.
    // With the count of two above, it proves there is exactly one spot of each kind.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"Mechanic", "Storekeeper"}));
    // The content a level opens shows every hired kind with its own picture and a description.
    auto content = Tools::Services::Get<ConfigsService>()->GetAsync<Configs::ContentConfig>();
    host.RunUntil([&] { return content.IsCompleted(); }, 30);
    ASSERT_NE(content.Result(), nullptr);
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(content.Result()->GetIcon(Configs::GlobalLevel::ContentType::Character, kind), sprite("Icons/Character_" + kind));
        EXPECT_NE(content.Result()->GetDescription(kind), nullptr);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// The system is not added to the world here but driven by hand through AddActor and ManualUpdate,
// so each work list can be read directly after the update that made it.
TEST_F(StaffTest, AStorekeeperTakesUpToHisCapacityOfEmptyMachinesInHisRoomsInOrder) {
    StoreKeepersSystem keepers;
    // A machine's own id keys its saved stock; the room it stands in is handed to it by the room.
    int machines = 0;
    const auto machine = [&machines](const std::string& room, int charges) {
        // Each machine gets a stock id of its own, "Vending 1", "Vending 2" and so on. With a
        // shared id, machines of one room would share their saved charges and setting one would
        // change another.
        const std::string stock = "Vending " + std::to_string(++machines);
        auto* o = Engine::Template(nlohmann::json{{"name", "Machine"},
                                                  {"components", {{{"type", "VendingActor"}, {"fields", {{"_id", stock}}}}}}},
                                   "Machine")
                      .Instantiate();
        auto* vending = o->GetComponent<VendingActor>();
        vending->SetId(room);
        vending->SetCurrentChargesAmount(charges);
        return vending;
    };
    // The rooms in the keeper's order: the storage has none, the rest room one full and two empty.
    VendingActor* full = machine("RestRoom", 3);
    VendingActor* rest1 = machine("RestRoom", 0);
    VendingActor* rest2 = machine("RestRoom", 0);
    VendingActor* lounge1 = machine("Lounge", 0);
    VendingActor* lounge2 = machine("Lounge", 0);
    VendingActor* elsewhere = machine("Office", 0);
    // The machines are registered with the rooms mixed, lounge1 first. The lists must nevertheless
    // follow the order of the keeper's rooms, and registration order only within one room.
    for (VendingActor* v : {lounge1, full, rest1, lounge2, rest2, elsewhere}) keepers.AddActor(v);
    auto* first = Hire<StorekeeperActor>(AgentType::Storekeeper, *Spot(AgentType::Storekeeper, {"Storage", "RestRoom", "Lounge"}));
    auto* second = Hire<StorekeeperActor>(AgentType::Storekeeper, *Spot(AgentType::Storekeeper, {"Lounge", "Office"}));
    keepers.AddActor(first);
    keepers.AddActor(second);
    EXPECT_EQ(first->Capacity(), StorekeeperActor::BaseCapacity);

    keepers.ManualUpdate(0);
    // Storage has no machine and the full one is skipped, so the rest room gives two and the
    // lounge one. The list stops at three although lounge2 is empty too, and the second keeper
    // gets it.
    EXPECT_EQ(keepers.WorkList(first), (std::vector<VendingActor*>{rest1, rest2, lounge1}));
    EXPECT_EQ(keepers.WorkList(second), (std::vector<VendingActor*>{lounge2, elsewhere})) << "one listed is not free";
    EXPECT_EQ(keepers.GetKeeperIndex(second), 1);

    // A machine refilled by somebody else leaves the list the next frame.
    rest2->SetCurrentChargesAmount(3);
    keepers.ManualUpdate(0);
    // The gap is not filled: lounge2 is still on the second keeper's list, so the first is left
    // with two machines despite his free capacity.
    EXPECT_EQ(keepers.WorkList(first), (std::vector<VendingActor*>{rest1, lounge1}));
    EXPECT_TRUE(first->Collider()->Enabled()) << "detectable while he has work";
    keepers.Dispose();
    world.RemoveActor(first);
    world.RemoveActor(second);
}

}  // namespace
