/*
 * Checks which collider pairs are in trigger contact and which enter, stay and exit calls their
 * objects get. Objects carry a Listener that writes each call to a shared journal, and tests
 * compare the journal or the number of contacts after each Step. Contacts change only in a
 * simulation step, so a test moves or alters something, steps, then reads. A contact needs a
 * trigger, a body on at least one side, two different bodies if both have one, and layers that may
 * collide. The last test checks the shape overlap alone, without a scene.
 */
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/TriggerContacts.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "support/Journal.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TestSupport::Journal;

// Notes "Self.Call(Other)" for every trigger call its object gets.
class Listener : public Engine::Behaviour, public Engine::ITriggerHandler {
    ENGINE_COMPONENT(Listener)
public:
    Listener() = default;
    Listener(const Listener&) = default;
    void OnTriggerEnter(Engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Note("Exit", other); }

private:
    // Names both sides, so the journal shows who was told about whom and in which order.
    void Note(const char* call, Engine::Collider& other) {
        Journal().push_back(Name() + "." + call + "(" + other.Name() + ")");
    }
};

// Adds a listener to its object on its first enter.
class Adder : public Engine::Behaviour, public Engine::ITriggerHandler {
    ENGINE_COMPONENT(Adder)
public:
    Adder() = default;
    Adder(const Adder&) = default;
    void OnTriggerEnter(Engine::Collider&) override {
        // Later enters find the pointer set and add no second listener.
        if (!added) added = GetSceneObject()->AddComponent<Listener>();
    }
    // Not owned, and not reset when the listener is destroyed, so it must not be followed after
    // that.
    Listener* added = nullptr;
};

class TriggerContactTest : public ::testing::Test {
protected:
    TriggerContactTest() {
        host.BootEmpty();
        // The journal is shared by all tests in the process, so the calls of an earlier test are
        // wiped first.
        Journal().clear();
    }

    // Each object gets its own Listener, so both sides of a contact write to the journal.
    template <class C>
    C* Make(const char* name, const glm::vec3& position, bool trigger, int layer = 0) {
        auto* o = Engine::SceneObject::Create(name);
        o->SetLayer(layer);
        o->GetTransform()->SetPosition(position);
        o->AddComponent<Listener>();
        auto* c = o->AddComponent<C>();
        c->SetIsTrigger(trigger);
        return c;
    }
    // A sphere of radius 0.5 on a kinematic body.
    Engine::SphereCollider* Walker(const char* name, const glm::vec3& position, int layer = 0) {
        auto* c = Make<Engine::SphereCollider>(name, position, false, layer);
        // The body makes contacts possible, and being kinematic keeps the sphere where the test
        // puts it.
        c->GetSceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return c;
    }
    static void MoveTo(Engine::Collider* c, const glm::vec3& p) { c->GetTransform()->SetPosition(p); }
    // Steps the physics directly instead of running a host frame, so a test decides exactly how
    // many steps pass.
    static void Step() { Engine::Physics::Simulate(0.02f); }

    Engine::TestHost host;
};

TEST_F(TriggerContactTest, ABodyWalkingThroughAVolumeEntersStaysAndExitsOnBothSides) {
    Make<Engine::BoxCollider>("Pad", {0, 0, 0}, true);
    auto* walker = Walker("Walker", {3, 0, 0});
    Step();
    EXPECT_THAT(Journal(), IsEmpty());
    MoveTo(walker, {0.9f, 0, 0});  // the sphere reaches over the box's face at 0.5
    Step();
    // The second step in contact gives the stay calls; the first gave only the enters.
    Step();
    // Box half 0.5 and radius 0.5 meet up to a distance of 1, so 0.9 touches and 1.1 does not. The
    // second step after this adds nothing, as an exit is told once.
    MoveTo(walker, {1.1f, 0, 0});
    Step();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Enter(Walker)", "Walker.Enter(Pad)", "Pad.Stay(Walker)",
                                       "Walker.Stay(Pad)", "Pad.Exit(Walker)", "Walker.Exit(Pad)"));
}

// Three places, ten units apart, each lack one condition: a trigger at x = 0, a body at x = 10,
// and layers allowed to collide at x = 20.
TEST_F(TriggerContactTest, ContactsNeedATriggerABodyAndLayersThatCollide) {
    Make<Engine::BoxCollider>("Solid", {0, 0, 0}, false);
    Make<Engine::BoxCollider>("Static", {10, 0, 0}, true);
    Make<Engine::SphereCollider>("NoBody", {10, 0, 0}, false);
    Make<Engine::BoxCollider>("Ignored", {20, 0, 0}, true, 8);
    Walker("SolidWalker", {0, 0, 0});
    Walker("OtherLayer", {20, 0, 0}, 9);
    Engine::Physics::IgnoreLayerCollision(8, 9);
    Step();
    EXPECT_THAT(Journal(), IsEmpty());
    // Asked with the layers swapped, as the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(9, 8));
    Engine::Physics::IgnoreLayerCollision(9, 8, false);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Ignored.Enter(OtherLayer)", "OtherLayer.Enter(Ignored)"));
    // Layers run from 0 to 31.
    EXPECT_THROW(Engine::Physics::IgnoreLayerCollision(32, 0), std::out_of_range);
}

TEST_F(TriggerContactTest, TwoBodiesMeetOnceAndOneBodysOwnCollidersNever) {
    auto* a = Walker("A", {0, 0, 0});
    auto* own = Engine::SceneObject::Create("Reach");
    // Reach now belongs to A's body. It overlaps A's own sphere and is a trigger, yet the two must
    // not meet.
    own->GetTransform()->SetParent(a->GetTransform(), false);
    own->AddComponent<Listener>();
    own->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    auto* b = Walker("B", {0.5f, 0, 0});
    // B is 0.5 from both spheres, whose radii add up to 1, so it meets each of them once. A is
    // told first though B is the trigger: the order follows the making of the colliders.
    b->SetIsTrigger(true);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("A.Enter(B)", "B.Enter(A)", "Reach.Enter(B)", "B.Enter(Reach)"));
}

TEST_F(TriggerContactTest, DestroyedOrDisabledCollidersEndTheirContactsWithoutAnExit) {
    Make<Engine::BoxCollider>("Pad", {0, 0, 0}, true);
    auto* gone = Walker("Gone", {0, 0, 0});
    auto* off = Walker("Off", {0, 0, 0});
    Step();
    // Drops the enters of the first step, so whatever is written afterwards comes from the
    // removals.
    Journal().clear();
    Engine::Object::DestroyImmediate(gone->GetSceneObject());
    off->SetEnabled(false);
    Step();
    EXPECT_THAT(Journal(), IsEmpty());
    // The contact is really gone, not just silent; otherwise enabling Off again would give a stay
    // and not an enter.
    EXPECT_EQ(Engine::TriggerContacts::Count(), 0u);
    // Enabled again, it is a new contact.
    off->SetEnabled(true);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Enter(Off)", "Off.Enter(Pad)"));
}

// A pad hidden and shown again within one frame meets whoever stands on it anew.
TEST_F(TriggerContactTest, AColliderDisabledAndEnabledBetweenStepsEntersAgain) {
    auto* pad = Make<Engine::BoxCollider>("Pad", {0, 0, 0}, true);
    Walker("Walker", {0, 0, 0});
    Step();
    Journal().clear();
    // No step runs while the pad is off, so a check made only in the step would see no change and
    // report a stay.
    pad->SetEnabled(false);
    pad->SetEnabled(true);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Enter(Walker)", "Walker.Enter(Pad)"));
    Journal().clear();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Stay(Walker)", "Walker.Stay(Pad)"));
}

TEST_F(TriggerContactTest, ACollidersBodyFollowsBodiesComingAndGoingAndNewParents) {
    Make<Engine::BoxCollider>("Pad", {0, 0, 0}, true);
    auto* hand = Make<Engine::SphereCollider>("Hand", {0, 0, 0}, false);
    Step();
    EXPECT_THAT(Journal(), IsEmpty());
    auto* carrier = Engine::SceneObject::Create("Carrier");
    auto* body = carrier->AddComponent<Engine::Rigidbody>();
    // The hand has no body of its own; it takes the one found on its new parent, which makes the
    // contact possible.
    hand->GetTransform()->SetParent(carrier->GetTransform());
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Enter(Hand)", "Hand.Enter(Pad)"));
    Journal().clear();
    // Losing the body ends the contact with an exit, unlike disabling or destroying a collider,
    // which ends it without one.
    body->SetEnabled(false);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Exit(Hand)", "Hand.Exit(Pad)"));
}

TEST_F(TriggerContactTest, BodiesApplyTheirMovesAndDynamicOnesTheirVelocity) {
    auto* walker = Walker("Walker", {0, 0, 0});
    auto* body = walker->GetSceneObject()->GetComponent<Engine::Rigidbody>();
    body->SetLinearVelocity({1, 0, 0});
    Step();
    EXPECT_EQ(walker->GetTransform()->Position(), glm::vec3(0, 0, 0)) << "a kinematic body ignores its velocity";
    // Now the velocity counts: 1 unit per second for 0.5 s gives x = 0.5.
    body->SetIsKinematic(false);
    Engine::Physics::Simulate(0.5f);
    EXPECT_FLOAT_EQ(walker->GetTransform()->Position().x, 0.5f);
    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    body->MovePosition({5, 0, 0});
    body->MoveRotation(turned);
    EXPECT_EQ(walker->GetTransform()->Position().x, 0.5f) << "moves wait for the step";
    Engine::Physics::Simulate(0.5f);
    // The move to x = 5 is applied and the velocity still adds 1 * 0.5 in the same step.
    EXPECT_FLOAT_EQ(walker->GetTransform()->Position().x, 5.5f);
    // Two unit quaternions of the same rotation have a dot product of 1.
    EXPECT_NEAR(glm::dot(walker->GetTransform()->Rotation(), turned), 1.0f, 1e-5f);
}

// A collider under no body keeps its world shape between steps; every change of its placement
// (its own or a parent's) or of its shape's fields shows from the next step on.
TEST_F(TriggerContactTest, StillCollidersMeetWhereTheyNowAreAfterEveryChange) {
    // One change to the pad or its parent, and whether the pad still touches the walker after the
    // next step.
    struct Case {
        const char* change;
        std::function<void(Engine::Collider& pad, Engine::Transform& holder)> apply;
        bool inContact;
    };
    // The pad spans x from 0.3 to 1.3 and the walker starts at x = 1.0. Made smaller, the pad ends
    // at 0.9; with its parent scaled it ends at 0.26; with its parent turned it sits at -0.8.
    // Turned in place by 45 degrees, its edge reaches about 1.5, so that contact stays.
    const Case cases[] = {
        {"moved away", [](auto& pad, auto&) { pad.GetTransform()->SetPosition({5, 0, 0}); }, false},
        {"its parent moved away", [](auto&, auto& holder) { holder.SetPosition({0, 0, 5}); }, false},
        {"its parent scaled down", [](auto&, auto& holder) { holder.SetLocalScale({0.2f, 0.2f, 0.2f}); }, false},
        {"its parent turned", [](auto&, auto& holder) { holder.Rotate({0, 180, 0}); }, false},
        {"made smaller", [](auto& pad, auto&) { static_cast<Engine::BoxCollider&>(pad).SetSize({0.2f, 0.2f, 0.2f}); },
         false},
        {"its centre moved", [](auto& pad, auto&) { static_cast<Engine::BoxCollider&>(pad).SetCenter({0, 0, -3}); },
         false},
        {"no longer a trigger", [](auto& pad, auto&) { pad.SetIsTrigger(false); }, false},
        {"turned in place", [](auto& pad, auto&) { pad.GetTransform()->Rotate({0, 45, 0}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto* holder = Engine::SceneObject::Create("Holder");
        holder->GetTransform()->SetPosition({0, 0, 0});
        auto* pad = Make<Engine::BoxCollider>("Pad", {0.8f, 0, 0}, true);
        pad->SetSize({1, 1, 1});
        // Keeps the world position, so the pad stays at x = 0.8 and later changes to the holder
        // carry it along.
        pad->GetTransform()->SetParent(holder->GetTransform(), true);
        auto* walker = Walker("Walker", {1.5f, 0, 0});
        Step();
        // Without a contact to begin with, the cases that expect none would pass for nothing.
        ASSERT_EQ(Engine::TriggerContacts::Count(), 1u);
        c.apply(*pad, *holder->GetTransform());
        Step();
        EXPECT_EQ(Engine::TriggerContacts::Count(), c.inContact ? 1u : 0u);
        Engine::Object::DestroyImmediate(walker->GetSceneObject());
        Engine::Object::DestroyImmediate(holder);
        // Lets the physics drop the destroyed colliders before the next case builds the same
        // scene.
        Step();
        Journal().clear();
    }
}

// A still collider moved up and down over the same ground (the same cells of the floor) meets
// the bodies it now reaches and leaves those it no longer does, step after step.
TEST_F(TriggerContactTest, AStillColliderMovedOverTheSameGroundMeetsWhereItNowIs) {
    auto* pad = Make<Engine::BoxCollider>("Pad", {0.8f, 3, 0}, true);
    pad->SetSize({1, 1, 1});
    Walker("Walker", {1.5f, 0, 0});
    // Only the height changes; x and z stay, so the pad keeps its footprint. Coming back to 3 and
    // 0 checks leaving and meeting a second time.
    const float heights[] = {3, 0, 0.2f, 3, 0};
    for (const float y : heights) {
        SCOPED_TRACE("height " + std::to_string(y));
        MoveTo(pad, {0.8f, y, 0});
        Step();
        // The pad's side lies 0.2 short of the walker's centre in x, so they touch up to a height
        // of about 0.96. The heights used are well clear of that.
        EXPECT_EQ(Engine::TriggerContacts::Count(), y < 1 ? 1u : 0u);
    }
}

// The contacts among many colliders spread over a large floor, some of them wide and some far
// out, are those of every pair tested on its own, step after step while the bodies move.
TEST_F(TriggerContactTest, ContactsAmongManyCollidersAreThoseOfEveryPairTestedAlone) {
    std::vector<Engine::Collider*> all;
    std::vector<Engine::SphereCollider*> walkers;
    // A fixed seed, so that a failing step shows up again on the next run.
    unsigned seed = 12345;
    auto next = [&seed](float lo, float hi) {
        // Unsigned arithmetic wraps on overflow, which the generator needs. The middle 16 bits are
        // then scaled to the range, both ends included: 0 gives lo and 65535 gives hi.
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < 120; ++i) {
        const std::string name = "Still" + std::to_string(i);
        const glm::vec3 at(next(-40, 40), next(-1, 1), next(-30, 30));
        const bool trigger = i % 3 != 0;
        Engine::Collider* c = nullptr;
        // Of four colliders one is a sphere, one a capsule and two are turned boxes. The trigger
        // flag goes by threes, so both kinds of flag occur with each shape.
        if (i % 4 == 0) {
            auto* sphere = Make<Engine::SphereCollider>(name.c_str(), at, trigger);
            sphere->SetRadius(next(0.2f, 2));
            c = sphere;
        } else if (i % 4 == 1) {
            auto* capsule = Make<Engine::CapsuleCollider>(name.c_str(), at, trigger);
            capsule->SetHeight(next(1, 6));
            capsule->SetDirection(i % 3);
            c = capsule;
        } else {
            auto* box = Make<Engine::BoxCollider>(name.c_str(), at, trigger);
            box->SetSize({next(0.3f, 4), next(0.3f, 4), next(0.3f, 4)});
            box->GetTransform()->Rotate({0, next(0, 90), 0});
            c = box;
        }
        all.push_back(c);
    }
    // Wide ones: a floor under everything, a long wall, and one far from the rest.
    auto* ground = Make<Engine::BoxCollider>("Ground", {0, -1, 0}, true);
    // Its top is at y = -0.75 and the walkers move at y = 0, so only those with a radius of at
    // least 0.75 touch it.
    ground->SetSize({100, 0.5f, 80});
    auto* wall = Make<Engine::BoxCollider>("Wall", {0, 0, 10}, true);
    wall->SetSize({90, 2, 0.5f});
    auto* far = Make<Engine::SphereCollider>("Far", {5000, 0, -5000}, true);
    all.insert(all.end(), {ground, wall, far});
    for (int i = 0; i < 25; ++i) {
        auto* w = Walker(("Walker" + std::to_string(i)).c_str(), {next(-40, 40), 0, next(-30, 30)});
        w->SetIsTrigger(i % 5 == 0);
        w->SetRadius(next(0.3f, 1.5f));
        walkers.push_back(w);
        all.push_back(w);
    }
    // Puts one walker on the far sphere, so there is a contact far from the others to find.
    walkers.back()->GetTransform()->SetPosition({5000, 0, -5000});

    // The pairs in contact, by every pair's own test.
    auto expected = [&all] {
        std::size_t count = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                Engine::Collider* a = all[i];
                Engine::Collider* b = all[j];
                auto* bodyA = a->GetSceneObject()->GetComponentInParent<Engine::Rigidbody>();
                auto* bodyB = b->GetSceneObject()->GetComponentInParent<Engine::Rigidbody>();
                // Two colliders without a body give two nulls, which the first test catches; the
                // second skips two colliders of one body. Layers need no test, as everything here
                // is on layer 0.
                if ((!bodyA && !bodyB) || bodyA == bodyB || (!a->IsTrigger() && !b->IsTrigger())) continue;
                if (Engine::ColliderShape::Overlap(a->WorldShape(), b->WorldShape())) ++count;
            }
        }
        return count;
    };
    std::size_t seen = 0;
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Step();
        // Counted after the step and before anything moves again, so both counts are of the same
        // positions.
        const std::size_t want = expected();
        EXPECT_EQ(Engine::TriggerContacts::Count(), want);
        seen += want;
        for (auto* w : walkers) MoveTo(w, w->GetTransform()->Position() + glm::vec3(next(-3, 3), 0, next(-3, 3)));
        // A still one moves now and then too.
        MoveTo(all[static_cast<std::size_t>(step) * 7], {next(-40, 40), 0, next(-30, 30)});
    }
    // Two counts of zero would agree as well; more than one contact per step on average makes the
    // comparison mean something.
    EXPECT_GT(seen, 12u) << "the scene has too few contacts to tell anything";
}

// Each object's handlers are kept between steps, and follow its components as they come and go,
// also those a handler adds while it is told.
TEST_F(TriggerContactTest, TheHandlersToldFollowTheComponentsOfTheirObject) {
    auto* pad = Make<Engine::BoxCollider>("Pad", {0, 0, 0}, true);
    // Added after the pad's own Listener, so it is told second. It writes nothing itself, and the
    // second line from the pad comes from the listener it adds.
    auto* adder = pad->GetSceneObject()->AddComponent<Adder>();
    auto* walker = Walker("Walker", {3, 0, 0});
    Step();
    MoveTo(walker, {0, 0, 0});
    Step();
    // The listener added by the adder hears the same enter, after it.
    EXPECT_THAT(Journal(), ElementsAre("Pad.Enter(Walker)", "Pad.Enter(Walker)", "Walker.Enter(Pad)"));
    Journal().clear();
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Stay(Walker)", "Pad.Stay(Walker)", "Walker.Stay(Pad)"));
    Journal().clear();
    // The kept handlers must let go of the destroyed listener; the next step may tell only the
    // first one.
    Engine::Object::DestroyImmediate(adder->added);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("Pad.Stay(Walker)", "Walker.Stay(Pad)"));
}

TEST(ColliderShapeTest, OverlapOfEachPairOfKinds) {
    using S = Engine::ColliderShape;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const float c = 0.70710678f;
    // The sine and cosine of 45 degrees are both about 0.7071, so these are still unit axes at
    // right angles.
    const glm::vec3 turned[3] = {{c, 0, c}, {0, 1, 0}, {-c, 0, c}};  // 45° about y
    const S unitBox = S::Box({0, 0, 0}, axes, {0.5f, 0.5f, 0.5f});
    struct Case {
        const char* what;
        S s;
        S t;
        bool overlap;
    };
    // A sphere is a capsule whose two ends coincide. Touching counts as overlap: 2 apart with
    // radii 1 and 1. The box corner (0.5, 0.5) is 0.707 from (1, 1), between the radii 0.7 and
    // 0.75. The turned box reaches 0.707 towards the unit box's 0.5, about 1.207 together, so
    // centres 1.15 apart overlap and 1.25 do not.
    const Case cases[] = {
        {"spheres apart", S::Capsule({0, 0, 0}, {0, 0, 0}, 1), S::Capsule({2.1f, 0, 0}, {2.1f, 0, 0}, 1), false},
        {"spheres touching", S::Capsule({0, 0, 0}, {0, 0, 0}, 1), S::Capsule({2, 0, 0}, {2, 0, 0}, 1), true},
        {"crossed capsules", S::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), S::Capsule({0, -5, 0.15f}, {0, 5, 0.15f}, 0.1f),
         true},
        {"parallel capsules", S::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), S::Capsule({-5, 0.3f, 0}, {5, 0.3f, 0}, 0.1f),
         false},
        {"sphere near a box corner", unitBox, S::Capsule({1, 1, 0}, {1, 1, 0}, 0.7f), false},
        {"sphere over a box corner", unitBox, S::Capsule({1, 1, 0}, {1, 1, 0}, 0.75f), true},
        {"capsule passing a box", S::Capsule({-3, 0.9f, 0}, {3, 0.9f, 0}, 0.3f), unitBox, false},
        {"capsule grazing a box", S::Capsule({-3, 0.9f, 0}, {3, 0.9f, 0}, 0.45f), unitBox, true},
        {"boxes apart", unitBox, S::Box({1.1f, 0, 0}, axes, {0.5f, 0.5f, 0.5f}), false},
        {"turned box reaching in", unitBox, S::Box({1.15f, 0, 0}, turned, {0.5f, 0.5f, 0.5f}), true},
        {"turned box short of it", unitBox, S::Box({1.25f, 0, 0}, turned, {0.5f, 0.5f, 0.5f}), false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(S::Overlap(k.s, k.t), k.overlap) << k.what;
        // Mixed pairs may be handled by kind, so the answer must not depend on which shape comes
        // first.
        EXPECT_EQ(S::Overlap(k.t, k.s), k.overlap) << k.what << " (swapped)";
    }
}

}  // namespace
