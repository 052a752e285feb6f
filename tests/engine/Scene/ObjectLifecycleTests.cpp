/*
 * Checks when scene objects and their components get their lifecycle hooks, when destruction takes
 * effect, and what references and component queries return. Most tests add Probe behaviours, which
 * write "<label>.<Hook>" into the shared Journal, run frames through the fixture's host and
 * compare the entries. Hooks caused by adding, enabling or activating run inside that call,
 * whereas Start and the update hooks wait for a frame. Destroy is carried out at the end of a
 * frame, and DestroyImmediate within the call.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "ObjectTestSupport.h"

using namespace Engine;
using ObjectTests::Journal;
using ObjectTests::JournalOf;
using ObjectTests::Probe;
using Hooks = std::vector<std::string>;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The Journal outlives a test, and a host that stops runs OnDestroy hooks that write to
        // it, so entries of an earlier test could still be there.
        Journal().clear();
        ObjectTests::RegisterProbe();
        host.BootEmpty();
    }
    // 0.02 s frames: one fixed step per frame.
    void Frame(int n = 1) { host.RunFrames(n, 0.02f); }

    // Being a member, the host is destroyed after the test body's locals, so references and
    // registrations made there go first.
    TestHost host;
};

// On an active object AddComponent returns with Awake and OnEnable already run. Start follows
// once, in the first frame after that.
TEST_F(Lifecycle, AwakeAndOnEnableAtAddStartBeforeTheFirstUpdateOfTheNextFrame) {
    auto* o = SceneObject::Create("A");
    o->AddComponent<Probe>();
    EXPECT_EQ(JournalOf("A"), (Hooks{"Awake", "OnEnable"}));
    Frame();
    // Start comes before the first frame's fixed step.
    EXPECT_EQ(JournalOf("A"), (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
    Frame();
    EXPECT_EQ(JournalOf("A"),
              (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, AwakeWaitsForActivationAndOnEnableForTheEnabledFlag) {
    auto* o = SceneObject::Create("A");
    // While the object is inactive, adding a component runs no hook at all, not even Awake.
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    Frame();
    EXPECT_TRUE(JournalOf("A").empty());
    EXPECT_FALSE(p->IsActiveAndEnabled());

    p->SetEnabled(false);
    // Awake depends on the object being active, OnEnable on the component's flag as well, so
    // activation brings only Awake here.
    o->SetActive(true);
    EXPECT_EQ(JournalOf("A"), (Hooks{"Awake"}));  // awake even though disabled
    Frame();
    EXPECT_EQ(JournalOf("A"), (Hooks{"Awake"}));

    p->SetEnabled(true);
    EXPECT_TRUE(p->IsActiveAndEnabled());
    EXPECT_EQ(JournalOf("A"), (Hooks{"Awake", "OnEnable"}));
    Frame();
    EXPECT_EQ(JournalOf("A"), (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, DisablingStopsTheCallbacksAndEnablingAgainDoesNotStartAgain) {
    auto* p = SceneObject::Create("A")->AddComponent<Probe>();
    Frame();
    Journal().clear();
    p->SetEnabled(false);
    Frame(3);
    // OnDisable ran inside SetEnabled, and the three frames after it added nothing.
    EXPECT_EQ(JournalOf("A"), (Hooks{"OnDisable"}));
    p->SetEnabled(true);
    Frame();
    EXPECT_EQ(JournalOf("A"), (Hooks{"OnDisable", "OnEnable", "FixedUpdate", "Update", "LateUpdate"}));
}

// Off is inactive before its Probe is added, so that Probe never wakes, whatever happens to the
// parents.
TEST_F(Lifecycle, DeactivatingAParentDisablesItsSubtreeButNotWhatWasInactiveAlready) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", parent->GetTransform());
    auto* off = SceneObject::Create("Off", child->GetTransform());
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    off->SetActive(false);
    off->AddComponent<Probe>();
    Frame();
    Journal().clear();

    parent->SetActive(false);
    // The parent's hook comes before the child's, both when deactivating and when activating.
    EXPECT_EQ(Journal(), (Hooks{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched. Only the value derived from its parents changes, which is
    // why reactivating the parent brings the child back.
    EXPECT_TRUE(child->ActiveSelf());
    Frame();
    EXPECT_EQ(Journal().size(), 2u);

    parent->SetActive(true);
    EXPECT_EQ(Journal(), (Hooks{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));
    EXPECT_TRUE(JournalOf("Off").empty());
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B");
    auto* child = SceneObject::Create("BChild", b->GetTransform());
    Ref<SceneObject> bRef = b;
    // The Probes are added in the order child, B, A, so both victims have had their Update by the
    // time A's Update destroys B.
    Ref<Probe> childProbe = child->AddComponent<Probe>();
    b->AddComponent<Probe>();
    auto* pa = a->AddComponent<Probe>();
    Frame();
    Journal().clear();

    // Captures a Ref and not a raw pointer, because the action runs again in the next frame, when
    // B is gone and Get() gives null.
    pa->On("Update", [bRef](Probe&) { Object::Destroy(bRef.Get()); });
    Frame();
    // B still had its LateUpdate in the frame it was destroyed in.
    EXPECT_EQ(JournalOf("B"), (Hooks{"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(JournalOf("BChild"), (Hooks{"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(childProbe);
    // Only A is left as a root. BChild went with its parent.
    EXPECT_EQ(host.Scenes().GetActiveScene()->RootCount(), 1);
    Frame();
    // Still the five entries from above: a destroyed behaviour gets no further callbacks.
    EXPECT_EQ(JournalOf("B").size(), 5u);
}

TEST_F(Lifecycle, ARefReadsEmptyOnceItsObjectIsDestroyedAndNeverDangles) {
    auto* o = SceneObject::Create("A");
    auto* p = o->AddComponent<Probe>();
    Ref<SceneObject> objectRef = o;
    Ref<Probe> probeRef = p;
    // A Ref to a base type made from another Ref follows the same object, and must read empty
    // together with it.
    Ref<Behaviour> asBase = probeRef;
    const int id = o->GetInstanceID();

    Object::Destroy(o);
    EXPECT_TRUE(objectRef);  // until the end of the frame
    // Destroy only marks the object. It stays usable for the rest of the frame.
    EXPECT_TRUE(o->IsDestroyScheduled());
    Frame();

    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_FALSE(Object::IsAlive(probeRef));
    EXPECT_FALSE(asBase);
    // The id stays readable after the object is gone, so an empty Ref can still tell which object
    // it stood for.
    EXPECT_EQ(objectRef.InstanceId(), id);
    EXPECT_THROW(probeRef->SetEnabled(false), MissingReferenceException);
    EXPECT_THROW(*objectRef, MissingReferenceException);
    // A Ref that was never assigned throws the same exception as one whose object was destroyed.
    Ref<SceneObject> never;
    EXPECT_THROW(never->Name(), MissingReferenceException);
}

TEST_F(Lifecycle, RefEqualityFollowsTheObject) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B");
    Ref<SceneObject> ra1 = a, ra2 = a, rb = b;
    EXPECT_TRUE(ra1 == ra2);
    EXPECT_FALSE(ra1 == rb);
    EXPECT_TRUE(ra1 == a);
    Ref<Transform> t = a->GetTransform();
    EXPECT_FALSE(t == ra1);  // a component is not its object
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    // Two Refs to different objects become equal once both objects are dead, so equality alone
    // doesn't show that they ever meant the same one.
    EXPECT_TRUE(ra1 == rb);  // both read as null now
}

TEST_F(Lifecycle, DestroyImmediateRunsTheHooksAtOnceAndAnObjectMayDestroyItselfInAHook) {
    auto* o = SceneObject::Create("A");
    auto* p = o->AddComponent<Probe>();
    Ref<Probe> ref = p;
    p->On("Update", [](Probe& self) {
        Object::DestroyImmediate(self.GetSceneObject());
        // Still safe to touch itself until the hook returns.
        self.label = "A";
        // Written straight to the Journal with the "A." prefix, so JournalOf picks it up. The
        // trailing 1 is IsDestroyed, already true while the hook is still running.
        Journal().push_back("A.AfterDestroy:" + std::to_string(self.IsDestroyed()));
    });
    Frame();
    // OnDisable and OnDestroy ran inside the Update hook, and the frame's LateUpdate was skipped.
    EXPECT_EQ(JournalOf("A"), (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "OnDisable", "OnDestroy",
                                     "AfterDestroy:1"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(host.Scenes().LiveBehaviourCount(), 0u);
}

TEST_F(Lifecycle, DestroyWithADelayWaitsForThatMuchScaledTime) {
    auto* o = SceneObject::Create("A");
    Ref<SceneObject> ref = o;
    Object::Destroy(o, 0.1f);
    Frame(4);  // 0.08 s
    EXPECT_TRUE(ref);
    // Six frames make 0.12 s, past the 0.1 s delay. The checks stay clear of 0.10 s itself, where
    // float rounding would decide.
    Frame(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObjectAndItsOtherComponents) {
    auto* o = SceneObject::Create("A");
    // Two components of one type on one object need their own labels, or their entries would both
    // carry the object's name.
    auto* first = o->AddComponent<Probe>("first");
    auto* second = o->AddComponent<Probe>("second");
    Ref<Probe> firstRef = first;
    Frame();
    Journal().clear();
    Object::Destroy(first);
    Frame();
    EXPECT_EQ(JournalOf("first"), (Hooks{"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(firstRef);
    // GetComponent gave the first Probe's place to the second once the first was destroyed.
    EXPECT_EQ(o->GetComponent<Probe>(), second);
    // The Transform counts as a component, so what remains is the Transform and the second Probe.
    EXPECT_EQ(o->ComponentCount(), 2);
    Frame();
    EXPECT_EQ(JournalOf("second").size(), 6u);

    // Every object keeps its Transform: the request is refused with a logged error instead of an
    // exception.
    Object::Destroy(o->GetTransform());
    Frame();
    EXPECT_TRUE(host.HasLog(LogType::Error, "Destroying the Transform of 'A' is not allowed"));
    EXPECT_NE(o->GetTransform(), nullptr);
}

// An exception ends only the hook that threw it. Probe writes its entry before running the action,
// so a failing hook still shows up in the Journal.
TEST_F(Lifecycle, AnExceptionInAHookIsLoggedWithItsObjectAndTheLoopGoesOn) {
    auto* bad = SceneObject::Create("Bad")->AddComponent<Probe>();
    SceneObject::Create("Good")->AddComponent<Probe>();
    bad->On("Update", [](Probe&) { throw std::runtime_error("update broke"); });
    bad->On("Start", [](Probe&) { throw std::logic_error("start broke"); });
    Frame(2);
    auto exceptions = host.LogOfType(LogType::Exception);
    // One from Start and one from Update in the first frame, then Update again in the second.
    // Start isn't retried after failing.
    ASSERT_EQ(exceptions.size(), 3u);
    EXPECT_EQ(exceptions[0].message, "start broke");
    EXPECT_EQ(exceptions[1].message, "update broke");
    EXPECT_EQ(exceptions[1].context, "Bad");
    // Both keep running, the failing one included.
    EXPECT_EQ(JournalOf("Good"), (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "FixedUpdate",
                                        "Update", "LateUpdate"}));
    EXPECT_EQ(JournalOf("Bad").back(), "LateUpdate");

    // A failing Awake still leaves the behaviour enabled and running.
    auto* o = SceneObject::Create("AwakeFails");
    // Kept inactive so that the action can be attached before Awake runs.
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    p->On("Awake", [](Probe&) { throw std::runtime_error("awake broke"); });
    o->SetActive(true);
    EXPECT_TRUE(host.HasLog(LogType::Exception, "awake broke"));
    EXPECT_TRUE(p->IsActiveAndEnabled());
    Frame();
    EXPECT_EQ(JournalOf("AwakeFails"), (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, BehavioursAddedDuringAPassAreFirstUpdatedInTheNextFrame) {
    auto* spawner = SceneObject::Create("Spawner")->AddComponent<Probe>();
    Frame();
    Journal().clear();
    spawner->On("Update", [](Probe& self) {
        SceneObject::Create("Spawned")->AddComponent<Probe>();
        // Spawns once only. Erasing the running action is possible because Probe calls a copy of
        // it.
        self.actions.erase("Update");
    });
    Frame();
    // Enabled during the Update pass, the new behaviour doesn't join the LateUpdate of that frame
    // either.
    EXPECT_EQ(JournalOf("Spawned"), (Hooks{"Awake", "OnEnable"}));
    Frame();
    EXPECT_EQ(JournalOf("Spawned"), (Hooks{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, ABehaviourDisabledInTheUpdatePassOfAnotherIsNotUpdatedThatFrame) {
    auto* first = SceneObject::Create("First")->AddComponent<Probe>();
    auto* second = SceneObject::Create("Second")->AddComponent<Probe>();
    Frame();
    Journal().clear();
    // First was enabled earlier and so is updated earlier. The pass must check Second again when
    // it reaches it, not rely on the state at its start.
    first->On("Update", [second](Probe&) { second->SetEnabled(false); });
    Frame();
    EXPECT_EQ(JournalOf("Second"), (Hooks{"FixedUpdate", "OnDisable"}));
}

TEST_F(Lifecycle, TheCancellationTokenOfAComponentFiresWhenItIsDestroyed) {
    auto* o = SceneObject::Create("A");
    auto* p = o->AddComponent<Probe>();
    auto token = p->GetCancellationTokenOnDestroy();
    bool fired = false;
    auto reg = token.Register([&] { fired = true; });
    Frame();
    EXPECT_FALSE(fired);
    // Destroying the object destroys its components, so the component's token fires at the end of
    // this frame.
    Object::Destroy(o);
    Frame();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(Lifecycle, AddingAComponentByAnUnknownNameIsALoggedError) {
    auto* o = SceneObject::Create("A");
    EXPECT_EQ(o->AddComponent("NoSuchThing"), nullptr);
    EXPECT_TRUE(host.HasLog(LogType::Error, "no component type is registered as 'NoSuchThing'"));
    auto* byName = o->AddComponent("Probe");
    ASSERT_NE(byName, nullptr);
    // Both the short name and the dotted name with its namespace find the component.
    EXPECT_EQ(o->GetComponent("Probe"), byName);
    EXPECT_EQ(o->GetComponent("ObjectTests.Probe"), byName);
    EXPECT_EQ(o->GetComponent("Transform"), o->GetTransform());
}

TEST(LifecycleShutdown, TheHostDestroysEveryObjectWithItsHooksWhenItStops) {
    Journal().clear();
    ObjectTests::RegisterProbe();
    // Declared outside the block so that it outlives the host and can be checked after everything
    // has been destroyed.
    Ref<SceneObject> kept;
    {
        TestHost host;
        host.BootEmpty();
        auto* persistent = SceneObject::Create("Persistent");
        persistent->AddComponent<Probe>();
        // Surviving scene loads doesn't exempt an object from the host's shutdown.
        Object::DontDestroyOnLoad(persistent);
        kept = SceneObject::Create("Plain");
        kept->AddComponent<Probe>();
        host.RunFrames(1);
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(JournalOf("Persistent").back(), "OnDestroy");
    EXPECT_EQ(JournalOf("Plain").back(), "OnDestroy");
}

// ---- component queries ----

struct IThing {
    virtual ~IThing() = default;
    virtual int Id() const = 0;
};

class Thing : public Behaviour, public IThing {
    ENGINE_COMPONENT(Thing)
public:
    Thing() = default;
    explicit Thing(int id) : _id(id) {}
    int Id() const override { return _id; }

private:
    int _id = 0;
};

TEST_F(Lifecycle, ComponentQueriesFindClassesAndInterfacesInHierarchyOrder) {
    // root(1) -> a(2) -> a1(3); root -> b [inactive](4)
    auto* root = SceneObject::Create("root");
    auto* a = SceneObject::Create("a", root->GetTransform());
    auto* a1 = SceneObject::Create("a1", a->GetTransform());
    auto* b = SceneObject::Create("b", root->GetTransform());
    a->AddComponent<Thing>(2);
    a1->AddComponent<Thing>(3);
    b->AddComponent<Thing>(4);
    b->SetActive(false);
    // Added last on purpose. The queries still list it first, so results follow the hierarchy and
    // not the order of adding.
    root->AddComponent<Thing>(1);

    auto ids = [](const std::vector<IThing*>& list) {
        std::vector<int> out;
        for (auto* t : list) out.push_back(t->Id());
        return out;
    };
    EXPECT_EQ(root->GetComponent<IThing>()->Id(), 1);
    // Thing 4 sits on the inactive b and is left out unless the query is passed true.
    EXPECT_EQ(ids(root->GetComponentsInChildren<IThing>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<IThing>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a->GetComponentInChildren<IThing>()->Id(), 2);
    // The inactive object that the search starts from is skipped too.
    EXPECT_EQ(b->GetComponentInChildren<IThing>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<IThing>(true)->Id(), 4);
    EXPECT_EQ(a1->GetComponentInParent<Thing>()->Id(), 3);
    // Goes upwards from the object itself, nearest first.
    EXPECT_EQ(ids(a1->GetComponentsInParent<IThing>()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);

    auto* viaComponent = a1->GetComponent<Thing>();
    // A search in the parents starts at the component's own object, so it finds itself.
    EXPECT_EQ(viaComponent->GetComponentInParent<Thing>(), viaComponent);
    EXPECT_EQ(viaComponent->GetTransform()->Parent(), a->GetTransform());
    EXPECT_EQ(viaComponent->Name(), "a1");
    Ref<IThing> asInterface = viaComponent;
    EXPECT_EQ(asInterface->Id(), 3);
    Object::DestroyImmediate(a1);
    // A Ref held through the interface empties like any other when the component is destroyed.
    EXPECT_FALSE(asInterface);
}

}  // namespace
