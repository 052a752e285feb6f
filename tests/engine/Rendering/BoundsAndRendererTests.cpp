/*
 * Checks the value types for boxes, rectangles and rays on fixed numbers, then the world box that
 * a renderer derives from them. The value type tests need no engine, while the renderer test boots
 * an empty host because it needs live objects. There a local box passes through the child's
 * rotation and offset and then the parent's scale, and comes out as an axis-aligned box in world
 * space.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"

namespace {

class BoxRenderer final : public Engine::Renderer {
    ENGINE_COMPONENT(BoxRenderer)
};

TEST(Bounds, MinMaxAndEncapsulate) {
    Engine::Bounds box(glm::vec3(1, 2, 3), glm::vec3(2, 4, 6));  // centre and full size
    EXPECT_EQ(box.extents, glm::vec3(1, 2, 3));
    EXPECT_EQ(box.Min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(box.Max(), glm::vec3(2, 4, 6));
    // Each axis grows on its own: x opens down to -2 and z up to 10, while y = 1 already lies
    // within 0 to 4 and changes nothing.
    box.Encapsulate(glm::vec3(-2, 1, 10));
    EXPECT_EQ(box.Min(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(box.Max(), glm::vec3(2, 4, 10));
    box.Encapsulate(Engine::Bounds::FromMinMax(glm::vec3(0, -5, 0), glm::vec3(8, 0, 1)));
    EXPECT_EQ(box.Min(), glm::vec3(-2, -5, 0));
    EXPECT_EQ(box.Max(), glm::vec3(8, 4, 10));
}

TEST(Rect, EdgesAndContains) {
    Engine::Rect r = Engine::Rect::MinMaxRect(10, 20, 30, 60);
    // MinMaxRect takes edges and the constructor takes a corner and a size, so 30 - 10 = 20 and 60
    // - 20 = 40.
    EXPECT_EQ(r, Engine::Rect(10, 20, 20, 40));
    EXPECT_EQ(r.Center(), glm::vec2(20, 40));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({30, 40}));  // the maximum edges are outside
}

TEST(Ray, DirectionIsNormalised) {
    Engine::Ray ray(glm::vec3(1, 0, 0), glm::vec3(0, 0, 5));
    EXPECT_EQ(ray.direction, glm::vec3(0, 0, 1));
    // The distance counts in world units because the direction was normalised; with the raw length
    // of 5 this would land at z = 10.
    EXPECT_EQ(ray.GetPoint(2), glm::vec3(1, 0, 2));
}

TEST(Renderer, WorldBoundsFollowTheTransform) {
    Engine::TestHost host;
    host.BootEmpty();
    auto* parent = Engine::SceneObject::Create("Parent");
    parent->GetTransform()->SetLocalScale(glm::vec3(2));
    auto* child = Engine::SceneObject::Create("Child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition(glm::vec3(1, 0, 0));
    child->GetTransform()->SetLocalRotation(Engine::MathUtil::Euler(0, 90, 0));
    auto* renderer = child->AddComponent<BoxRenderer>();
    renderer->SetLocalBounds(Engine::Bounds(glm::vec3(0), glm::vec3(2, 1, 4)));

    const Engine::Bounds world = renderer->Bounds();
    // Turned a quarter about y the box is 4 wide and 2 deep, then scaled by 2 around (2, 0, 0).
    EXPECT_NEAR(world.center.x, 2, 1e-4);
    EXPECT_NEAR(world.extents.x, 4, 1e-4);
    // Height is untouched by the turn: half of 1 is 0.5, and the parent's scale of 2 makes it 1.
    EXPECT_NEAR(world.extents.y, 1, 1e-4);
    EXPECT_NEAR(world.extents.z, 2, 1e-4);
    EXPECT_TRUE(renderer->Enabled());
}

}  // namespace
