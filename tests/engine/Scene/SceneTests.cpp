/*
 * Checks how scene files become live objects and how the scene manager loads, unloads, activates
 * and fails. The fixture writes small JSON scenes to a temporary content folder, boots a test host
 * on it, and the tests then drive the manager directly. Probe components record their lifecycle
 * callbacks in a shared journal, which is how a test sees what ran, for which object and in what
 * order. The journal must therefore be cleared, and Probe registered, before a test boots its
 * first scene. Errors are observed in two ways: as exceptions from loads, and as log entries on
 * the host.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "ObjectTestSupport.h"
#include "support/TempFolder.h"

using namespace Engine;
using ObjectTests::Journal;
using ObjectTests::JournalOf;
using ObjectTests::Near;
using ObjectTests::Probe;

namespace {

// Keeps the order in which the scene lists its roots, so comparisons against the result check
// order as well as membership.
std::vector<std::string> RootNames(const Scene& s) {
    std::vector<std::string> out;
    for (auto* o : s.GetRootSceneObjects()) out.push_back(o->Name());
    return out;
}

class Scenes : public ::testing::Test {
protected:
    // Town covers the three starting states of a Probe: active and enabled on Garage, under an
    // inactive object on Bay, and disabled on an active object on Road. The "_note" key shows that
    // a key with a leading underscore is let through, while a misspelt one such as "postion" is
    // refused in a later test.
    Scenes() {
        content.Write("Scenes/Town.json", R"({
          "objects": [
            { "name": "Garage", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
              "layer": "UI", "tag": "Station",
              "components": [ { "type": "Probe" } ],
              "children": [ { "name": "Bay", "active": false, "components": [ { "type": "Probe" } ] } ] },
            { "name": "Road", "_note": "ignored", "components": [ { "type": "Probe", "enabled": false } ] }
          ]
        })");
        content.Write("Scenes/Park.json", R"({ "objects": [ { "name": "Bench", "components": [ { "type": "Probe" } ] } ] })");
        content.Write("Scenes/Empty.json", R"({ "objects": [] })");
    }
    // The journal outlives a single test, so entries from an earlier one would break the exact
    // comparisons below. The host already exists at this point, but no scene has been booted yet,
    // so registering Probe here is early enough.
    void SetUp() override {
        Journal().clear();
        ObjectTests::RegisterProbe();
    }
    SceneManager& M() { return host.Scenes(); }

    TestSupport::TempFolder content{"objects"};
    // Must stay below the folder: members are built in declaration order and this one takes its
    // options from it. Destruction runs the other way, so the host is gone before the folder is.
    TestHost host{content.ContentOptions()};
};

TEST_F(Scenes, ASceneFileBuildsItsObjectsWithPlacementAndComponents) {
    host.Boot("Town");
    Scene* town = M().GetActiveScene();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->Name(), "Town");
    EXPECT_TRUE(town->IsLoaded());
    EXPECT_EQ(RootNames(*town), (std::vector<std::string>{"Garage", "Road"}));
    auto* garage = SceneObject::Find("Garage");
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(Near(garage->GetTransform()->Position(), {1, 2, 3}));
    // A turn of 90 degrees about Y carries the forward axis (0, 0, 1) to (1, 0, 0).
    EXPECT_TRUE(Near(garage->GetTransform()->Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(garage->GetTransform()->LocalScale(), {2, 2, 2}));
    // The file gives the layer by name, "UI", and the loader turns it into its number.
    EXPECT_EQ(garage->Layer(), 5);
    EXPECT_TRUE(garage->CompareTag("Station"));
    // Find on a transform also reaches inactive children, unlike the static Find checked two lines
    // below.
    auto* bay = garage->GetTransform()->Find("Bay")->GetSceneObject();
    EXPECT_FALSE(bay->ActiveSelf());
    EXPECT_EQ(SceneObject::Find("Garage/Bay"), nullptr);  // Find sees active objects only
    EXPECT_FALSE(SceneObject::Find("Road")->GetComponent<Probe>()->Enabled());
    // An active object wakes and enables its Probe, a disabled Probe wakes without OnEnable, and a
    // Probe under an inactive object gets neither. No frame has been run yet, so no update
    // callbacks appear.
    EXPECT_EQ(JournalOf("Garage"), (std::vector<std::string>{"Awake", "OnEnable"}));
    EXPECT_TRUE(JournalOf("Bay").empty());
    EXPECT_EQ(JournalOf("Road"), (std::vector<std::string>{"Awake"}));
}

TEST_F(Scenes, SingleLoadsReplaceTheOthersAdditiveLoadsJoinThemAndPersistentObjectsStay) {
    std::vector<std::string> events;
    // Subscribed before Boot so that the first load is recorded too. The list of events is
    // declared before both subscriptions because the handlers write to it by reference.
    auto loaded = M().sceneLoaded.Subscribe([&](Scene& s, LoadSceneMode mode) {
        events.push_back("loaded " + s.Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    auto unloaded = M().sceneUnloaded.Subscribe([&](Scene& s) {
        // The suffix would show up if the scene still reported itself as loaded during the event;
        // the expected list has none, so the flag has to be cleared first.
        events.push_back("unloaded " + s.Name() + (s.IsLoaded() ? " still loaded" : ""));
    });
    host.Boot("Town");
    auto* keeper = SceneObject::Create("Keeper");
    keeper->AddComponent<Probe>();
    Object::DontDestroyOnLoad(keeper);
    // The object leaves Town for the persistent scene. That scene is not part of SceneCount, which
    // is 2 below with Town and Park loaded.
    EXPECT_EQ(keeper->Scene().Name(), SceneManager::PersistentSceneName);

    M().LoadSceneImmediate("Park", true);
    EXPECT_EQ(M().SceneCount(), 2);
    EXPECT_EQ(M().GetActiveScene()->Name(), "Town");  // additive keeps the active scene
    ASSERT_NE(M().GetSceneByName("Park"), nullptr);
    EXPECT_EQ(M().GetSceneByName("Nowhere"), nullptr);

    // A Ref turns empty once its object is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    Ref<SceneObject> bench = SceneObject::Find("Bench");
    // A single load unloads Town and then Park before it reports Empty as loaded; the event list
    // below fixes that order.
    M().LoadSceneImmediate("Empty", false);
    EXPECT_EQ(M().SceneCount(), 1);
    EXPECT_EQ(M().GetActiveScene()->Name(), "Empty");
    EXPECT_FALSE(bench);
    EXPECT_EQ(JournalOf("Bench").back(), "OnDestroy");
    EXPECT_EQ(JournalOf("Garage").back(), "OnDestroy");
    // No OnDisable or OnDestroy here: the kept object was carried across the load, not destroyed
    // and made again.
    EXPECT_EQ(JournalOf("Keeper"), (std::vector<std::string>{"Awake", "OnEnable"}));
    EXPECT_EQ(SceneObject::Find("Keeper"), keeper);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Town single", "loaded Park additive", "unloaded Town",
                                                 "unloaded Park", "loaded Empty single"}));
    host.RunFrames(1);
    EXPECT_EQ(JournalOf("Keeper").back(), "LateUpdate");
}

TEST_F(Scenes, UnloadDestroysTheScenesObjectsButNotTheLastScene) {
    host.Boot("Town");
    M().LoadSceneImmediate("Park", true);
    Scene* park = M().GetSceneByName("Park");
    EXPECT_TRUE(M().UnloadScene(*park));
    EXPECT_EQ(M().GetSceneByName("Park"), nullptr);
    EXPECT_EQ(JournalOf("Bench"), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    // Park is gone, so Town is the last scene. Refusals here are reported by false and a log
    // entry, not by an exception, and the two reasons have their own messages.
    EXPECT_FALSE(M().UnloadScene("Town"));
    EXPECT_TRUE(host.HasLog(LogType::Error, "it is the last loaded scene"));
    EXPECT_FALSE(M().UnloadScene("Park"));
    EXPECT_TRUE(host.HasLog(LogType::Error, "The scene 'Park' cannot be unloaded: it is not loaded."));
}

TEST_F(Scenes, ObjectsMoveBetweenScenesOnlyAsRoots) {
    host.Boot("Town");
    M().LoadSceneImmediate("Park", true);
    Scene& park = *M().GetSceneByName("Park");
    auto* garage = SceneObject::Find("Garage");
    auto* bay = garage->GetTransform()->Find("Bay")->GetSceneObject();
    // Bay is a child of Garage and cannot move alone. Moving Garage takes Bay along, which is why
    // Bay reports Park as its scene afterwards.
    EXPECT_THROW(M().MoveObjectToScene(*bay, park), std::invalid_argument);
    M().MoveObjectToScene(*garage, park);
    EXPECT_EQ(&bay->Scene(), &park);
    // The moved root is added after the ones already there: Bench, then Garage.
    EXPECT_EQ(RootNames(park), (std::vector<std::string>{"Bench", "Garage"}));
    EXPECT_EQ(RootNames(*M().GetSceneByName("Town")), (std::vector<std::string>{"Road"}));

    M().SetActiveScene(park);
    // New objects are placed in the active scene, so this one lands in Park and not in Town, which
    // was loaded first.
    EXPECT_EQ(&SceneObject::Create("New")->Scene(), &park);
    // Scene names must be unique among loaded scenes, and the persistent scene can never be the
    // active one.
    EXPECT_THROW(M().CreateScene("Park"), std::invalid_argument);
    EXPECT_THROW(M().SetActiveScene(M().PersistentScene()), std::invalid_argument);
}

// One broken scene file and a part of the error it must cause. The text is not owned, so a string
// it points into has to outlive the table.
struct BadScene {
    const char* name;
    const char* text;  // null: no file
    const char* message;
};

TEST_F(Scenes, AMissingOrBadSceneFileThrowsAClearErrorAndUnloadsNothing) {
    // Objects nested as children 25,000 deep: 50,000 levels of JSON.
    std::string deep = R"({ "objects": [ )";
    // Each round opens one object and one array, and the second loop closes them in reverse. This
    // goes far beyond the limit of 256 levels, so the file has to be refused for its depth.
    for (int i = 0; i < 25'000; ++i) deep += R"({ "children": [ )";
    for (int i = 0; i < 25'000; ++i) deep += "] }";
    deep += "] }";
    // 4294967297 is 2^32 + 1 and would become the valid layer 1 if it were cut to 32 bits. 1e300
    // fits a double but not a float, whose largest value is about 3.4e38. Messages name the place
    // by object path, such as A/B for a child.
    const BadScene cases[] = {
        {"Deep", deep.c_str(), "Scenes/Deep.json nests arrays and objects deeper than 256 levels"},
        {"HugeLayer", R"({ "objects": [ { "layer": 4294967297 } ] })", "\"layer\" must be a layer name or a number"},
        {"HugePosition", R"({ "objects": [ { "name": "A", "position": [0, 1e300, 0] } ] })",
         "A: \"position\": \"y\" must be a finite number, not 1e+300"},
        {"Missing", nullptr, "Scene 'Missing' couldn't be loaded: "},
        {"NotJson", "{ objects: ", "is not valid JSON"},
        {"NoArray", R"({ "objects": {} })", "\"objects\" must be an array"},
        {"UnknownKey", R"({ "objects": [ { "name": "A", "postion": [0, 0, 0] } ] })", "A: unknown key 'postion'"},
        {"ShortVector", R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "scale": [1, 2] } ] } ] })",
         "A/B: \"scale\" must be an array of 3 numbers"},
        {"BadLayer", R"({ "objects": [ { "layer": 40 } ] })", "\"layer\" must be a layer name or a number"},
        {"UnnamedLayer", R"({ "objects": [ { "layer": "Nope" } ] })", "the layer 'Nope' has no number"},
        {"NoType", R"({ "objects": [ { "name": "A", "components": [ { "fields": {} } ] } ] })",
         "A, components[0]: \"type\" must name a component type"},
    };
    // Booted once for all cases: a single load would normally replace Town, so finding Garage
    // after each failure shows that the file is checked before the old scene is unloaded.
    host.Boot("Town");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) content.Write(std::string("Scenes/") + c.name + ".json", c.text);
        try {
            M().LoadSceneImmediate(c.name, false);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(M().SceneCount(), 1);
        EXPECT_NE(SceneObject::Find("Garage"), nullptr);
    }
}

TEST_F(Scenes, AnUnknownComponentTypeIsLoggedAndTheRestOfTheObjectLoads) {
    content.Write("Scenes/Odd.json", R"({ "objects": [ { "name": "Lot",
        "components": [ { "type": "Hovercraft" }, { "type": "Probe" } ] } ] })");
    host.Boot("Odd");
    // An unregistered type name costs just that component. A component without any "type", as in
    // the NoType case above, fails the whole load.
    EXPECT_TRUE(host.HasLog(LogType::Error, "Scene 'Odd', object 'Lot': unknown component type 'Hovercraft'."));
    EXPECT_NE(SceneObject::Find("Lot")->GetComponent<Probe>(), nullptr);
}

TEST_F(Scenes, AnAsyncLoadCompletesInALaterFrameAndCarriesItsFailure) {
    host.Boot("Town");
    Task<void> load = M().LoadSceneAsync("Park", true);
    // The call only starts the load. The scene is not there until frames have run, so code that
    // needs it has to wait for the task.
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(M().GetSceneByName("Park"), nullptr);
    EXPECT_TRUE(host.RunUntil([&] { return load.IsCompleted(); }, 5));
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_NE(M().GetSceneByName("Park"), nullptr);

    Task<void> bad = M().LoadSceneAsync("Nowhere");
    host.RunFrames(2);
    ASSERT_TRUE(bad.IsFaulted());
    // The call itself did not throw; the failure is stored in the task and comes out when the
    // result is asked for.
    EXPECT_THROW(bad.Result(), std::runtime_error);
    EXPECT_EQ(M().GetActiveScene()->Name(), "Town");

    Task<void> unload = M().UnloadSceneAsync("Park");
    host.RunFrames(2);
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_EQ(M().GetSceneByName("Park"), nullptr);
}

TEST_F(Scenes, ObjectsMadeBeforeTheFirstSceneLoadsEndUpInIt) {
    Ref<SceneObject> early;
    // The hook runs before there is a scene from a file. Its object is moved into Park ahead of
    // the file's own roots, which gives the order Early, Bench, and no extra scene stays behind.
    host.AddStartupHook(StartupPhase::BeforeFirstScene, [&] { early = SceneObject::Create("Early"); });
    host.Boot("Park");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->Scene().Name(), "Park");
    EXPECT_EQ(M().SceneCount(), 1);
    EXPECT_EQ(RootNames(*M().GetActiveScene()), (std::vector<std::string>{"Early", "Bench"}));
}

TEST(SceneContent, TheHostBootsTheShippedSplashScene) {
    // Uses the host's default options, not a temporary folder, so the Splash scene must exist in
    // the default content. The two frames at the end have no check of their own; they just have to
    // run without throwing.
    TestHost host;
    host.Boot("Splash");
    ASSERT_NE(host.Scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(host.Scenes().GetActiveScene()->Name(), "Splash");
    host.RunFrames(2);
}

}  // namespace
