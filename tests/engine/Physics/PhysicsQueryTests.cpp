/*
 * Checks point and ray queries against 2D and 3D colliders whose answers can be worked out by
 * hand. Each test places colliders with Make, sets their sizes and asks at once, with no frame or
 * physics step between, so a query must see the latest placement and shape. Lists are compared
 * with their order, since callers rely on the nearest result coming first. Masks, distance limits,
 * disabled colliders and switched-off objects narrow the same lists.
 */
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Math/MathUtil.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CapsuleCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"

namespace {

class PhysicsQueryTest : public ::testing::Test {
protected:
    PhysicsQueryTest() { host.BootEmpty(); }

    // Layer and position are set before the collider is added. The order of the calls matters to
    // some tests, as colliders at equal depth are listed in the order they were made.
    template <class C>
    C* Make(const char* name, const glm::vec3& position, int layer = 0) {
        auto* o = Engine::SceneObject::Create(name);
        o->SetLayer(layer);
        o->GetTransform()->SetPosition(position);
        return o->AddComponent<C>();
    }

    Engine::TestHost host;
};

TEST_F(PhysicsQueryTest, TwoDimensionalShapesCoverTheirPoints) {
    auto* box = Make<Engine::BoxCollider2D>("Box", {0, 0, 0});
    box->SetSize({2, 1});
    // The offset moves the box to x from 0 to 2, with y from -0.5 to 0.5.
    box->SetOffset({1, 0});
    auto* circle = Make<Engine::CircleCollider2D>("Circle", {10, 0, 0});
    circle->SetRadius(1);
    auto* capsule = Make<Engine::CapsuleCollider2D>("Capsule", {20, 0, 0});
    capsule->SetSize({1, 3});

    struct Case {
        Engine::Collider2D* collider;
        glm::vec2 point;
        bool inside;
    };
    // Edges count as inside, as the box's corner (2, 0.5) shows. The circle's points are 0.99 and
    // 1.13 from its centre. The capsule's cap centre is at (20, 1), so (20.4, 1.4) is 0.57 from it
    // and outside the radius of 0.5, though a plain rectangle would hold it.
    const Case cases[] = {
        {box, {0.1f, 0.4f}, true},    {box, {2, 0.5f}, true},          {box, {-0.1f, 0}, false},
        {box, {1, 0.6f}, false},      {circle, {10.7f, 0.7f}, true},   {circle, {10.8f, 0.8f}, false},
        {capsule, {20, 1.5f}, true},  {capsule, {20.4f, 1.4f}, false}, {capsule, {20.5f, 0}, true},
        {capsule, {20.6f, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside)
            << c.collider->Name() << " at " << c.point.x << ", " << c.point.y;
}

TEST_F(PhysicsQueryTest, TwoDimensionalShapesFollowRotationAndScale) {
    auto* box = Make<Engine::BoxCollider2D>("Box", {0, 0, 0});
    box->SetSize({4, 1});
    // A quarter turn stands the box up: it now spans y from -2 to 2 and x from -0.5 to 0.5.
    box->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.9f, 0}));
    // The scale works along the box's own x, which now points up, so it reaches to y = 4.
    box->GetTransform()->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(box->OverlapPoint({0, 3.9f}));
    // A box scaled flat covers nothing, not even its own centre.
    box->GetTransform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box->OverlapPoint({0, 0}));

    // The point tested lies along x, where the scale is 1, so only a radius of 3 taken from the y
    // scale can reach it.
    auto* circle = Make<Engine::CircleCollider2D>("Circle", {0, 10, 0});
    circle->SetRadius(1);
    circle->GetTransform()->SetLocalScale({1, 3, 1});  // the larger scale grows the radius
    EXPECT_TRUE(circle->OverlapPoint({2.9f, 10}));
}

TEST_F(PhysicsQueryTest, PointQueriesAnswerNearestTheCameraFirstWithinTheMaskAndTheBuffer) {
    auto* far = Make<Engine::BoxCollider2D>("Far", {0, 0, 5});
    auto* near = Make<Engine::BoxCollider2D>("Near", {0, 0, -2});
    auto* middleA = Make<Engine::BoxCollider2D>("MiddleA", {0, 0, 0});
    auto* middleB = Make<Engine::BoxCollider2D>("MiddleB", {0, 0, 0});
    auto* otherLayer = Make<Engine::BoxCollider2D>("OtherLayer", {0, 0, -9}, 8);
    // As near in z as OtherLayer but beside the point, so it must be missing from every answer.
    auto* away = Make<Engine::BoxCollider2D>("Away", {5, 5, -9});
    (void)otherLayer;
    (void)away;

    // Sorted by z from -2 to 5; the two at z = 0 keep the order they were made in.
    std::vector<Engine::Collider2D*> expected{near, middleA, middleB, far};
    EXPECT_EQ(Engine::Physics2D::OverlapPointAll({0, 0}, 1 << 0), expected);

    Engine::Collider2D* buffer[2] = {};
    // Four colliders match, but the buffer holds two, so the count is 2 and the nearest two are
    // written.
    EXPECT_EQ(Engine::Physics2D::OverlapPointNonAlloc({0, 0}, buffer, 1 << 0), 2);
    EXPECT_EQ(buffer[0], near);
    EXPECT_EQ(buffer[1], middleA);
    // Without a mask layer 8 takes part too, and its z of -9 puts it first.
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0, 0}), otherLayer);

    // Disabled colliders and inactive objects are not listed.
    near->SetEnabled(false);
    middleA->GetSceneObject()->SetActive(false);
    expected = {middleB, far};
    EXPECT_EQ(Engine::Physics2D::OverlapPointAll({0, 0}, 1 << 0), expected);
}

TEST_F(PhysicsQueryTest, RayIntersectionMeetsEachColliderInItsPlane) {
    auto* front = Make<Engine::BoxCollider2D>("Front", {0, 0, 0});
    front->SetSize({4, 1});
    auto* back = Make<Engine::CircleCollider2D>("Back", {1, 0, 10});
    back->SetRadius(0.5f);
    // A ray from (0, 0, −10) leaning +x one unit per 10 units of depth.
    const Engine::Ray ray({0, 0, -10}, {0.1f, 0, 1});
    auto hits = Engine::Physics2D::GetRayIntersectionAll(ray);
    ASSERT_EQ(hits.size(), 1u);  // it passes x = 2 at the back plane, outside the circle
    EXPECT_EQ(hits[0].collider, front);
    // The ray meets the plane z = 0 at x = 1. The distance runs along the ray, about 10.05, and
    // not just the depth of 10.
    EXPECT_NEAR(hits[0].distance, glm::length(glm::vec3(1, 0, 10)), 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 1, 1e-5f);

    back->GetTransform()->SetPosition({2, 0, 10});
    hits = Engine::Physics2D::GetRayIntersectionAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider, back);
    // The back circle is about 20.1 along the ray, beyond the limit of 12.
    EXPECT_TRUE(Engine::Physics2D::GetRayIntersectionAll(ray, 12).size() == 1u);
    // This ray stays at z = -10 and never meets a plane that holds a collider.
    EXPECT_TRUE(Engine::Physics2D::GetRayIntersectionAll(Engine::Ray({0, 0, -10}, {1, 0, 0})).empty());

    // The single cast answers the list's first: the nearest, and of two in one plane the first listed.
    EXPECT_EQ(Engine::Physics2D::GetRayIntersection(ray).collider, front);
    EXPECT_EQ(Engine::Physics2D::GetRayIntersection(Engine::Ray({0, 0, -10}, {1, 0, 0})).collider, nullptr);
    // Same plane and same size as Front, so only the order of making can decide between them.
    auto* beside = Make<Engine::BoxCollider2D>("Beside", {0, 0, 0});
    beside->SetSize({4, 1});
    ASSERT_EQ(Engine::Physics2D::GetRayIntersectionAll(ray).size(), 3u);
    EXPECT_EQ(Engine::Physics2D::GetRayIntersectionAll(ray)[0].collider, front);
    EXPECT_EQ(Engine::Physics2D::GetRayIntersection(ray).collider, front);
    front->SetEnabled(false);
    EXPECT_EQ(Engine::Physics2D::GetRayIntersection(ray).collider, beside);
    // The plane is about 10.05 away, so a limit of 5 leaves no hit, which shows as a null
    // collider.
    EXPECT_EQ(Engine::Physics2D::GetRayIntersection(ray, 5).collider, nullptr);
}

TEST_F(PhysicsQueryTest, RaysEnterBoxesSpheresAndCapsules) {
    auto* box = Make<Engine::BoxCollider>("Box", {0, 0, 10});
    box->SetSize({2, 2, 2});
    auto* sphere = Make<Engine::SphereCollider>("Sphere", {0, 0, 20});
    sphere->SetRadius(1);
    auto* capsule = Make<Engine::CapsuleCollider>("Capsule", {0, 0, 30});
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4);
    capsule->SetDirection(0);  // lying along x

    auto hits = Engine::Physics::RaycastAll(Engine::Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 3u);
    struct Case {
        Engine::Collider* collider;
        float distance;
    };
    // Each distance is the centre's z less half the depth: 10 - 1, 20 - 1 and 30 - 0.5. The hits
    // are compared by index, so the list must run from near to far.
    const Case cases[] = {{box, 9}, {sphere, 19}, {capsule, 29.5f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider, cases[i].collider);
        EXPECT_NEAR(hits[i].distance, cases[i].distance, 1e-4f);
        EXPECT_NEAR(hits[i].normal.z, -1, 1e-4f);
    }

    // The capsule's rounded end: a ray along x into its end cap.
    auto end = Engine::Physics::RaycastAll(Engine::Ray({10, 0, 30}, {-1, 0, 0}));
    ASSERT_EQ(end.size(), 1u);
    // The height of 4 includes the caps, so the tip is at x = 2 and the ray from x = 10 travels 8.
    EXPECT_NEAR(end[0].distance, 10 - 2, 1e-4f);
    EXPECT_NEAR(end[0].normal.x, 1, 1e-4f);

    // Distance, mask, and rays that start inside.
    EXPECT_EQ(Engine::Physics::RaycastAll(Engine::Ray({0, 0, 0}, {0, 0, 1}), 15).size(), 1u);
    sphere->GetSceneObject()->SetLayer(8);
    EXPECT_EQ(Engine::Physics::RaycastAll(Engine::Ray({0, 0, 0}, {0, 0, 1}), 100, 1 << 8).size(), 1u);
    // The ray starts at the box's centre and does not report that box. The sphere's face is 9
    // further on, beyond the limit of 5.
    EXPECT_TRUE(Engine::Physics::RaycastAll(Engine::Ray({0, 0, 10}, {0, 0, 1}), 5).empty());
}

TEST_F(PhysicsQueryTest, RotatedScaledBoxIsHitOnItsOwnFace) {
    auto* box = Make<Engine::BoxCollider>("Box", {0, 0, 10});
    box->GetTransform()->SetLocalScale({1, 1, 4});
    box->GetTransform()->SetRotation(Engine::MathUtil::Euler(0, 90, 0));  // its long axis now along x
    auto hits = Engine::Physics::RaycastAll(Engine::Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 1u);
    // The short side of 1 now faces the ray, which gives 10 - 0.5. From the side the long half of
    // 2 gives 10 - 2 = 8.
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-4f);
    auto side = Engine::Physics::RaycastAll(Engine::Ray({-10, 0, 10}, {1, 0, 0}));
    ASSERT_EQ(side.size(), 1u);
    EXPECT_NEAR(side[0].distance, 8, 1e-4f);
}

}  // namespace
