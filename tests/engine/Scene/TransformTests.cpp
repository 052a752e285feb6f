/*
 * Checks how a Transform places objects in a scene: Euler angles, parenting, space conversion,
 * sibling order and the notifications sent on a move. The fixture boots an empty host per test,
 * and Make hands back the Transform of a newly created object, so the tests work on live scene
 * objects. Expected values are mostly worked out by hand. The last test instead rebuilds them from
 * the local placements with ChainMatrix and ChainRotation, to compare with what Transform reports
 * after earlier reads.
 */
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "ObjectTestSupport.h"

using namespace Engine;
using ObjectTests::Journal;
using ObjectTests::JournalOf;
using ObjectTests::Near;
using ObjectTests::Probe;

namespace {

// The host is a member, so a fresh one exists per test, while the journal is shared between tests
// and has to be emptied by hand.
class TransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries left by an earlier test would otherwise show up in JournalOf for objects of the
        // same name.
        Journal().clear();
        host.BootEmpty();
    }
    // A null parent makes a root object. The returned pointer is not owned by the caller; the
    // object belongs to the scene.
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent)->GetTransform();
    }
    TestHost host;
};

struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward;
    glm::vec3 up;
};

// The last case pins the order: roll 90 takes up from (0, 1, 0) to (-1, 0, 0), then yaw 45 turns
// that to (-0.707, 0, 0.707). With yaw first, up would be unmoved by it and end at (-1, 0, 0).
TEST_F(TransformTest, EulerAnglesFollowTheYUpLeftHandedConventionAppliedZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll left
        {{30, 45, 0}, {0.6123724f, -0.5f, 0.6123724f}, {0.3535534f, 0.8660254f, 0.3535534f}},
        {{0, 45, 90}, {0.7071068f, 0, 0.7071068f}, {-0.7071068f, 0, 0.7071068f}},
    };
    auto* t = Make("T");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        t->SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(t->Forward(), c.forward));
        EXPECT_TRUE(Near(t->Up(), c.up));
        // Up × forward gives right in this convention: (0, 1, 0) × (0, 0, 1) = (1, 0, 0). Swapping
        // the operands would flip the sign.
        EXPECT_TRUE(Near(glm::cross(t->Up(), t->Forward()), t->Right()));
    }
}

// What is read back is an equal rotation, not the numbers that were set: -10 comes back as 350 and
// 370 as 10. A pitch of 100 becomes 80 with the other two angles turned by 180.
TEST_F(TransformTest, EulerAnglesReadBackInTheRangeZeroTo360) {
    const std::pair<glm::vec3, glm::vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 370, -90}, {350, 10, 270}},
        {{100, 0, 0}, {80, 180, 180}},  // past straight down reads as the equal rotation
        {{90, 30, 0}, {90, 30, 0}},     // straight down: the turn about the vertical goes to Y
    };
    auto* t = Make("T");
    for (const auto& [set, read] : cases) {
        t->SetLocalEulerAngles(set);
        EXPECT_TRUE(Near(t->LocalEulerAngles(), read, 2e-3f)) << set.x << "," << set.y << "," << set.z;
    }
}

// The second argument of SetParent chooses what survives: true keeps the world placement and
// recomputes the local one, false keeps the local numbers and lets the world placement change.
TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    auto* parent = Make("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* child = Make("Child");
    child->SetPosition({1, 2, 3});
    child->SetEulerAngles({0, 45, 0});

    child->SetParent(parent, true);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_TRUE(Near(child->Position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child->EulerAngles(), {0, 45, 0}, 1e-3f));
    EXPECT_TRUE(Near(child->LossyScale(), {1, 1, 1}));
    // World scale 1 under a parent of scale 2 needs a local scale of 1 / 2.
    EXPECT_TRUE(Near(child->LocalScale(), {0.5f, 0.5f, 0.5f}));
    // 45 - 90 = -45, which reads back as 315.
    EXPECT_TRUE(Near(child->LocalEulerAngles(), {0, 315, 0}, 1e-3f));
    // Offset (-9, 2, 3) turned back by the parent's 90° about Y, at half scale.
    EXPECT_TRUE(Near(child->LocalPosition(), {-1.5f, 1.0f, -4.5f}));

    // Without a parent, local and world placement are the same, so the local values return to the
    // ones set at first.
    child->SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(child->LocalScale(), {1, 1, 1}));

    child->SetParent(parent, false);
    EXPECT_TRUE(Near(child->LocalPosition(), {1, 2, 3}));
    // The local (1, 2, 3) is doubled to (2, 4, 6), turned by 90° about Y to (6, 4, -2), then
    // offset by the parent's (10, 0, 0).
    EXPECT_TRUE(Near(child->Position(), {16, 4, -2}));
    EXPECT_TRUE(Near(child->LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child->EulerAngles(), {0, 135, 0}, 1e-3f));
}

// Points take scale, rotation and position; vectors take scale and rotation; directions take
// rotation alone. The unequal scale (2, 3, 4) shows up any axis mix-up.
TEST_F(TransformTest, PointsDirectionsAndVectorsConvertBothWays) {
    auto* t = Make("T");
    t->SetPosition({1, 2, 3});
    t->SetEulerAngles({0, 90, 0});
    t->SetLocalScale({2, 3, 4});
    // Scaled to (2, 0, 0), turned to (0, 0, -2), then moved by (1, 2, 3).
    EXPECT_TRUE(Near(t->TransformPoint({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint({0.5f, -2, 7})), {0.5f, -2, 7}));
    EXPECT_TRUE(Near(t->TransformDirection({0, 0, 1}), {1, 0, 0}));  // no scale
    // The Z scale of 4 applies before the turn, so the length 4 ends up along X.
    EXPECT_TRUE(Near(t->TransformVector({0, 0, 1}), {4, 0, 0}));
    EXPECT_TRUE(Near(t->InverseTransformDirection({1, 0, 0}), {0, 0, 1}));
    EXPECT_TRUE(Near(t->InverseTransformVector({4, 0, 0}), {0, 0, 1}));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    auto* t = Make("T");
    t->SetPosition({1, 0, 1});
    // The target lies at (0, 0, -5) from the object, hence a yaw of 180.
    t->LookAt(glm::vec3(1, 0, -4));
    EXPECT_TRUE(Near(t->Forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(t->EulerAngles(), {0, 180, 0}, 1e-3f));
    t->LookAt(glm::vec3(1, 5, 1));  // straight up: still a valid rotation
    EXPECT_TRUE(Near(t->Forward(), {0, 1, 0}));
    // The target is a point, not a direction: (2, 1, 1) seen from (1, 0, 1) is (1, 1, 0). The
    // second argument replaces the default up vector.
    t->LookAt(glm::vec3(2, 1, 1), glm::vec3(0, 0, 1));
    EXPECT_TRUE(Near(t->Forward(), glm::normalize(glm::vec3(1, 1, 0))));
}

TEST_F(TransformTest, TranslateAndRotateWorkInSelfOrWorldSpace) {
    auto* t = Make("T");
    t->SetEulerAngles({0, 90, 0});
    // The default space is the object's own: after a yaw of 90 its forward axis is world X, so 2
    // units forward give (2, 0, 0).
    t->Translate({0, 0, 2});
    EXPECT_TRUE(Near(t->Position(), {2, 0, 0}));
    t->Translate({0, 0, 2}, Space::World);
    EXPECT_TRUE(Near(t->Position(), {2, 0, 2}));
    t->Rotate({90, 0, 0});  // pitch about its own right axis
    // Tells own axes from world axes: a turn about world X would leave a forward vector of (1, 0,
    // 0) where it is.
    EXPECT_TRUE(Near(t->Forward(), {0, -1, 0}));
    // Puts forward back on world X, so that the world roll below has something to turn. A roll in
    // own space would leave forward unchanged.
    t->SetEulerAngles({0, 90, 0});
    t->Rotate({0, 0, 90}, Space::World);
    EXPECT_TRUE(Near(t->Forward(), {0, 1, 0}));
    t->SetPosition({1, 0, 0});
    // Turns the position about the given point: (1, 0, 0) by 90° about Y becomes (0, 0, -1).
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    EXPECT_TRUE(Near(t->Position(), {0, 0, -1}));
}

// The order starts as A, B, C, becomes C, A, B after C is put first, and C, B, A after A is sent
// to the end.
TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* b = Make("B", root);
    auto* c = Make("C", root);
    Make("Leaf", b);
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_THROW(root->GetChild(3), std::out_of_range);
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, unlike GetChild, which throws.
    a->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->Find("B/Leaf")->Name(), "Leaf");
    // A path that does not resolve gives null rather than an exception.
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(root->Find("B/Leaf")->Root(), root);
    EXPECT_TRUE(root->Find("B/Leaf")->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(b));

    auto& scene = *host.Scenes().GetActiveScene();
    // Root objects are ordered by the scene in the same way as children by a parent: a new one is
    // appended, and the sibling calls reorder the scene's list.
    auto* other = Make("Other");
    EXPECT_EQ(scene.GetRootSceneObjects().back(), other->GetSceneObject());
    other->SetAsFirstSibling();
    EXPECT_EQ(scene.GetRootSceneObjects().front(), other->GetSceneObject());
    EXPECT_EQ(root->GetSiblingIndex(), 1);
}

// Both a descendant and the object itself are refused as parent, and the refusal leaves the
// hierarchy as it was.
TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    auto* root = Make("Root");
    auto* child = Make("Child", root);
    EXPECT_THROW(root->SetParent(child), std::invalid_argument);
    EXPECT_THROW(root->SetParent(root), std::invalid_argument);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), root);
}

TEST_F(TransformTest, ReparentingNotifiesTheSubtreeAndBothParentsAndFollowsActivation) {
    auto* oldParent = SceneObject::Create("Old");
    auto* newParent = SceneObject::Create("New");
    auto* moved = SceneObject::Create("Moved", oldParent->GetTransform());
    auto* below = SceneObject::Create("Below", moved->GetTransform());
    for (auto* o : {oldParent, newParent, moved, below}) o->AddComponent<Probe>();
    newParent->SetActive(false);
    // Drops what adding the probes and deactivating New recorded, so the expectations below start
    // with the move.
    Journal().clear();

    moved->GetTransform()->SetParent(newParent->GetTransform());
    // Moving under an inactive parent deactivates the subtree, and ParentChanged comes before the
    // OnDisable that follows from it.
    EXPECT_EQ(JournalOf("Moved"), (std::vector<std::string>{"ParentChanged", "OnDisable"}));
    EXPECT_EQ(JournalOf("Below"), (std::vector<std::string>{"ParentChanged", "OnDisable"}));
    EXPECT_EQ(JournalOf("Old"), (std::vector<std::string>{"ChildrenChanged"}));
    // Hierarchy notifications reach inactive objects too.
    EXPECT_EQ(JournalOf("New"), (std::vector<std::string>{"ChildrenChanged"}));

    moved->GetTransform()->SetParent(oldParent->GetTransform());
    // The journal was not cleared in between, so the list holds both moves: the two entries from
    // the first, then the two from the way back.
    EXPECT_EQ(JournalOf("Moved"), (std::vector<std::string>{"ParentChanged", "OnDisable", "ParentChanged", "OnEnable"}));
}

TEST_F(TransformTest, AChildMovedUnderAParentOfAnotherSceneMovesToThatScene) {
    auto& other = host.Scenes().CreateScene("Other");
    auto* there = SceneObject::Create("There");
    host.Scenes().MoveObjectToScene(*there, other);
    auto* mover = SceneObject::Create("Mover");
    SceneObject::Create("Rider", mover->GetTransform());
    mover->GetTransform()->SetParent(there->GetTransform());
    EXPECT_EQ(&mover->Scene(), &other);
    EXPECT_EQ(&mover->GetTransform()->Find("Rider")->GetSceneObject()->Scene(), &other);
    // There, Mover and Rider: the child travels with its parent, and the scene it left ends up
    // with no objects.
    EXPECT_EQ(other.ObjectCount(), 3);
    EXPECT_EQ(host.Scenes().GetActiveScene()->ObjectCount(), 0);
}

// The world matrix from the local placements up the chain, with nothing cached.
glm::mat4 ChainMatrix(const Transform* t) {
    glm::mat4 m(1.0f);
    for (; t; t = t->Parent()) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), t->LocalPosition()) * glm::mat4_cast(t->LocalRotation());
        // Multiplying each ancestor on the left applies it after the levels below it. Within one
        // level scale comes first, then rotation, then position.
        m = glm::scale(local, t->LocalScale()) * m;
    }
    return m;
}

// The world rotation from the local rotations up the chain.
glm::quat ChainRotation(const Transform* t) {
    // GLM's four-argument constructor takes w first, so this is the identity rotation.
    glm::quat q(1, 0, 0, 0);
    for (; t; t = t->Parent()) q = t->LocalRotation() * q;
    return glm::normalize(q);
}

// World values have to be recomputed after a change anywhere above the leaf, or in the leaf
// itself, even if they were read before. For "middle turned", the leaf's offset (0, 0, 2) becomes
// (2, 0, 0) and its position goes from (1, 3, 5) to (3, 3, 3).
TEST_F(TransformTest, WorldPlacementFollowsEveryChangeUpTheChainAfterItWasRead) {
    struct Case {
        const char* change;
        std::function<void(Transform& root, Transform& middle, Transform& leaf, Transform& other)> apply;
    };
    const Case cases[] = {
        {"root moved", [](auto& root, auto&, auto&, auto&) { root.SetLocalPosition({5, 0, 0}); }},
        {"middle turned", [](auto&, auto& middle, auto&, auto&) { middle.SetLocalRotation(MathUtil::Euler({0, 90, 0})); }},
        {"middle scaled", [](auto&, auto& middle, auto&, auto&) { middle.SetLocalScale({2, 3, 1}); }},
        {"root turned by Euler angles", [](auto& root, auto&, auto&, auto&) { root.SetLocalEulerAngles({0, 0, 45}); }},
        {"root rotated in world space", [](auto& root, auto&, auto&, auto&) { root.Rotate({0, 30, 0}, Space::World); }},
        {"middle placed in world space", [](auto&, auto& middle, auto&, auto&) { middle.SetPosition({-1, -2, -3}); }},
        {"middle under another parent", [](auto&, auto& middle, auto&, auto& other) { middle.SetParent(&other, false); }},
        {"middle made a root", [](auto&, auto& middle, auto&, auto&) { middle.SetParent(nullptr, false); }},
        {"leaf itself moved", [](auto&, auto&, auto& leaf, auto&) { leaf.Translate({0, 1, 0}); }},
    };
    // A new hierarchy is built per case, so one change does not carry over into the expectations
    // of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Transform* root = Make("Root");
        Transform* middle = Make("Middle", root);
        Transform* leaf = Make("Leaf", middle);
        Transform* other = Make("Other");
        root->SetLocalPosition({1, 2, 3});
        middle->SetLocalPosition({0, 1, 0});
        leaf->SetLocalPosition({0, 0, 2});
        other->SetLocalPosition({0, 10, 0});
        other->SetLocalScale({0.5f, 0.5f, 0.5f});
        // Every cached form read before the change.
        (void)leaf->LocalToWorldMatrix();
        (void)leaf->WorldToLocalMatrix();
        (void)leaf->Rotation();
        (void)other->LocalToWorldMatrix();
        (void)other->WorldToLocalMatrix();

        // The change must come after the reads above; without them nothing stale could be left to
        // find.
        c.apply(*root, *middle, *leaf, *other);

        const glm::mat4 expected = ChainMatrix(leaf);
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(Near(glm::vec3(leaf->LocalToWorldMatrix()[column]), glm::vec3(expected[column])));
        EXPECT_TRUE(Near(leaf->Position(), glm::vec3(expected[3])));
        EXPECT_TRUE(Near(leaf->TransformPoint({1, 0, 0}), glm::vec3(expected * glm::vec4(1, 0, 0, 1))));
        EXPECT_TRUE(Near(leaf->InverseTransformPoint(glm::vec3(expected * glm::vec4(1, 2, 3, 1))), {1, 2, 3}));
        const glm::quat rotation = ChainRotation(leaf);
        // q and -q are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(leaf->Rotation(), rotation)), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(leaf->Forward(), rotation * glm::vec3(0, 0, 1)));
        for (Transform* t : {root, other}) Object::DestroyImmediate(t->GetSceneObject());
    }
}

}  // namespace
