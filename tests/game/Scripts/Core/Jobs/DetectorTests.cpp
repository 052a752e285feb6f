/*
 * Exercises trigger detectors, which queue the contacts they are given and work through them when
 * the detector system updates. Most tests call OnTriggerEnter and OnTriggerExit by hand and then
 * ManualUpdate once for each frame, which gives full control over the order within a frame; one
 * test lets the physics raise the contacts. Results are read from the shared journal of enter and
 * exit events and from the detector's list of objects inside. The last test covers the collecting
 * detector's reach instead.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "game/Scripts/Core/Jobs/JobTestSupport.h"

namespace JobTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A detector on its own object and walkers with colliders, contacts handed over by hand.
class DetectorTest : public ::testing::Test {
protected:
    DetectorTest() {
        host.BootEmpty();
        // The journal is not a member of the fixture, so entries of an earlier test have to be
        // cleared here.
        Journal().clear();
        detectors = world.AddSystem<Geartide::DetectorSystem>();
    }

    // Makes a detector of the given type, records its events and adds it to the world, where the
    // detector system finds it. Contacts handed to it have no effect until that system is updated.
    template <class D = Geartide::TriggerDetector>
    D* Detector() {
        auto* d = Engine::SceneObject::Create("Pad")->AddComponent<D>();
        d->TriggerEnter.Subscribe([](Engine::SceneObject* o) { Journal().push_back("enter " + Label(o)); });
        d->TriggerExit.Subscribe([](Engine::SceneObject* o) { Journal().push_back("exit " + Label(o)); });
        world.AddActor(d).Result();
        return d;
    }
    static Engine::Collider& Walker(const std::string& name, int layer = 0) {
        auto* o = Engine::SceneObject::Create(name);
        o->SetLayer(layer);
        return *o->AddComponent<Engine::SphereCollider>();
    }
    // A destroyed object reads as null here, and the label makes it visible in the compared lists.
    static std::string Label(Engine::SceneObject* o) { return o ? o->Name() : "(gone)"; }
    // Keeps the detector's own order, which the tests compare as well.
    static std::vector<std::string> Inside(const Geartide::TriggerDetector& d) {
        std::vector<std::string> names;
        for (const auto& o : d.TriggeredObjects()) names.push_back(Label(o.Get()));
        return names;
    }

    Engine::TestHost host;
    Brannock::World world;
    Geartide::DetectorSystem* detectors = nullptr;
};

// A's exit is queued first, yet both enters are reported before it. A's doubled enter is reported
// once, and Never's exit is reported although it was never inside. A ends outside and B remains.
TEST_F(DetectorTest, ContactsWaitForTheFrameAndEntersComeBeforeExits) {
    auto* d = Detector();
    Engine::Collider& a = Walker("A");
    Engine::Collider& b = Walker("B");
    Engine::Collider& never = Walker("Never");
    d->OnTriggerExit(a);  // before its enter, in the same frame
    d->OnTriggerEnter(a);
    d->OnTriggerEnter(a);
    d->OnTriggerEnter(b);
    d->OnTriggerExit(never);
    EXPECT_THAT(Journal(), IsEmpty());
    // Being activated follows the processed list, not the queue, so it is still false here.
    EXPECT_FALSE(d->IsActivated());
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Journal(), ElementsAre("enter A", "enter B", "exit A", "exit Never"));
    EXPECT_THAT(Inside(*d), ElementsAre("B"));
    EXPECT_TRUE(d->IsActivated());
    d->OnTriggerExit(b);
    detectors->ManualUpdate(0.02f);
    EXPECT_FALSE(d->IsActivated());
}

// For objects already inside, the exits are reported first. Back is out and in again, so it gets
// an exit and then an enter, and moves to the end of the list behind Stays. Gone has two exits and
// one enter: both exits are reported, the enter is not, and it ends outside.
TEST_F(DetectorTest, OneInsideThatLeavesAndComesBackWithinAFrameStaysInside) {
    auto* d = Detector();
    Engine::Collider& back = Walker("Back");
    Engine::Collider& gone = Walker("Gone");
    Engine::Collider& stays = Walker("Stays");
    d->OnTriggerEnter(back);
    d->OnTriggerEnter(gone);
    d->OnTriggerEnter(stays);
    detectors->ManualUpdate(0.02f);
    Journal().clear();
    // Grazing the edge between two frames: out and in again, or out, in and out.
    d->OnTriggerExit(back);
    d->OnTriggerExit(gone);
    d->OnTriggerEnter(back);
    d->OnTriggerEnter(gone);
    d->OnTriggerExit(gone);
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Journal(), ElementsAre("exit Back", "exit Gone", "exit Gone", "enter Back"));
    EXPECT_THAT(Inside(*d), ElementsAre("Stays", "Back"));
    EXPECT_TRUE(d->IsActivated());
    // Nothing queued: it stays where it is.
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Inside(*d), ElementsAre("Stays", "Back"));
}

TEST_F(DetectorTest, AClearByAListenerIsNotUndoneByOneComingBack) {
    auto* d = Detector();
    Engine::Collider& a = Walker("A");
    d->OnTriggerEnter(a);
    detectors->ManualUpdate(0.02f);
    // Subscribed only after A is inside, so the clear happens while the frame with A's exit and
    // return is being worked through. The return must not put A back into the emptied list.
    d->TriggerExit.Subscribe([d](Engine::SceneObject*) { d->Clear(); });
    d->OnTriggerExit(a);
    d->OnTriggerEnter(a);
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Inside(*d), IsEmpty());
}

TEST_F(DetectorTest, ContactsQueuedByListenersWaitForTheNextFrame) {
    auto* d = Detector();
    Engine::Collider& a = Walker("A");
    Engine::Collider& b = Walker("B");
    d->TriggerEnter.Subscribe([&](Engine::SceneObject* o) {
        // Only A's enter queues B, so B's own enter in the next frame queues nothing more.
        if (o == a.GetSceneObject()) d->OnTriggerEnter(b);
    });
    d->OnTriggerEnter(a);
    // B is queued while this update is running; if it were taken into the same pass, the list
    // would already hold both.
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Inside(*d), ElementsAre("A"));
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Inside(*d), ElementsAre("A", "B"));
}

TEST_F(DetectorTest, LayersOutsideTheMaskNeverReachTheQueues) {
    auto* d = Detector();
    d->SetLayerMask(Engine::LayerMask::FromLayer(8));
    d->OnTriggerEnter(Walker("Other", 9));
    d->OnTriggerEnter(Walker("Worker", 8));
    // An exit is filtered as well. Within the mask it would have been reported even for an object
    // that never entered.
    d->OnTriggerExit(Walker("OtherLeaving", 9));
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Journal(), ElementsAre("enter Worker"));
}

TEST_F(DetectorTest, AnObjectDestroyedInsideLingersEmptyUntilItsExit) {
    auto* d = Detector();
    Engine::Collider& a = Walker("A");
    Engine::Collider& b = Walker("B");
    d->OnTriggerEnter(a);
    d->OnTriggerEnter(b);
    detectors->ManualUpdate(0.02f);
    // Destroyed at once and without an exit contact, so the detector is not told. Its entry stays
    // in the list as an empty reference and still keeps the detector activated.
    Engine::Object::DestroyImmediate(a.GetSceneObject());
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Inside(*d), ElementsAre("(gone)", "B"));
    EXPECT_TRUE(d->IsActivated());
    // Another gone object is not taken for it: only B leaves.
    d->OnTriggerExit(b);
    detectors->ManualUpdate(0.02f);
    EXPECT_THAT(Inside(*d), ElementsAre("(gone)"));
}

TEST_F(DetectorTest, AfterAClearOnlyARepairDetectorTakesBackWhatStaysInside) {
    // Through real contacts: a kinematic walker standing in both pads.
    auto* plain = Detector();
    auto* repair = Detector<Geartide::RepairTriggerDetector>();
    // The cast gives both list elements the same pointer type, which the braced list needs.
    for (Geartide::TriggerDetector* d : {plain, static_cast<Geartide::TriggerDetector*>(repair)})
        d->GetSceneObject()->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* walker = Engine::SceneObject::Create("Walker");
    walker->AddComponent<Engine::SphereCollider>();
    // Kinematic, so no force moves it out of the pads between frames.
    walker->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto frame = [&] {
        // The simulation raises the contacts and the update then works through them, so this order
        // handles both within one frame.
        Engine::Physics::Simulate(0.02f);
        detectors->ManualUpdate(0.02f);
    };
    frame();
    EXPECT_THAT(Journal(), ElementsAre("enter Walker", "enter Walker"));
    plain->Clear();
    repair->Clear();
    EXPECT_FALSE(repair->IsActivated());
    Journal().clear();
    // The walker has not moved, so no new enter arrives and the plain detector stays empty. The
    // repair detector takes the walker back without reporting it.
    frame();
    EXPECT_THAT(Inside(*plain), IsEmpty());
    EXPECT_THAT(Inside(*repair), ElementsAre("Walker"));
    EXPECT_THAT(Journal(), IsEmpty()) << "taken back without an enter";
}

TEST_F(DetectorTest, ReachGrowsByAFractionOfTheRadiusTheCapsuleWokeWith) {
    auto* o = Engine::SceneObject::Create("Reach");
    o->SetActive(false);  // wakes once its fields are read
    auto* capsule = o->AddComponent<Engine::CapsuleCollider>();
    // Set while the object is still inactive, because the radius found on waking is the base for
    // later changes.
    capsule->SetRadius(2);
    auto* collected = o->AddComponent<Geartide::CollectedTriggerDetector>();
    // The collider is a template reference, read before the object wakes.
    nlohmann::json fields = {{"collider", {{"ref", ""}, {"component", "CapsuleCollider"}}}};
    Engine::TemplateReader reader("test", {o}, true);
    collected->ReadFields(fields, reader);
    o->SetActive(true);
    // The radius is 2 * (1 + value): 0.5 gives 3, 0.25 gives 2.5 and 0 gives 2 again. Growth does
    // not build up; starting from 3, the second value would give 3.75.
    for (auto [value, radius] : {std::pair{0.5f, 3.0f}, {0.25f, 2.5f}, {0.0f, 2.0f}}) {
        collected->UpdateColliderSize(value);
        EXPECT_FLOAT_EQ(capsule->Radius(), radius) << value;
    }
}

}  // namespace
}  // namespace JobTests
