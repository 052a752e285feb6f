/*
 * Checks the helpers that parent and place scene objects, compare bounds, test layer masks and run
 * an action after a delay. The scene and delay tests share a fixture that boots an empty host, and
 * the delay tests advance time by running frames of a fixed length. Bounds and layer checks work
 * on plain values and need no host.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "Scripts/Extensions/BoundsExtensions.h"
#include "Scripts/Extensions/ComponentExtensions.h"
#include "Scripts/Extensions/DelayedTask.h"
#include "Scripts/Extensions/LayerExtension.h"
#include "Scripts/Extensions/SceneObjectExtension.h"

namespace {

using Geartide::BoundsExtensions;

// An empty component, there to give the component overloads an object to act through.
class Marker final : public Engine::Behaviour {
    ENGINE_COMPONENT(Marker)
};

class SceneUtilityTest : public ::testing::Test {
protected:
    SceneUtilityTest() { host.BootEmpty(); }
    Engine::TestHost host;
};

TEST_F(SceneUtilityTest, SetupToParentResetsLocalPlacementAndTakesTheParentsLayer) {
    auto* parent = Engine::SceneObject::Create("Parent");
    // The parent is moved, turned and put on its own layer, so that zero local placement differs
    // from zero world placement and an inherited layer can be told from the default.
    parent->SetLayer(8);
    parent->GetTransform()->SetPosition({-3, 0, 2});
    parent->GetTransform()->SetRotation(Engine::MathUtil::Euler(0, 45, 0));
    auto* object = Engine::SceneObject::Create("Object");
    object->GetTransform()->SetPosition({5, 5, 5});
    object->GetTransform()->SetLocalScale(glm::vec3(2));
    object->GetTransform()->SetLocalRotation(Engine::MathUtil::Euler(10, 20, 30));
    auto* child = Engine::SceneObject::Create("Child", object->GetTransform());
    auto* grandChild = Engine::SceneObject::Create("GrandChild", child->GetTransform());
    // A layer already set on a descendant must be overwritten too, not just the ones left at their
    // default.
    child->SetLayer(3);

    Geartide::SceneObjectExtension::SetupToParent(*object, *parent);
    Engine::Transform& t = *object->GetTransform();
    EXPECT_EQ(t.Parent(), parent->GetTransform());
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(t.LocalScale(), glm::vec3(1));
    EXPECT_EQ(t.LocalRotation(), glm::quat(1, 0, 0, 0));
    for (auto* o : {object, child, grandChild}) EXPECT_EQ(o->Layer(), 8) << o->Name();

    // The component form works on the components' objects.
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<Marker>();
    other->GetTransform()->SetPosition({9, 9, 9});
    // The child took layer 8 in the first call, so the new object must end up on 8 and not on the
    // 3 set earlier.
    Geartide::SceneObjectExtension::SetupToParent(*other, *child->AddComponent<Marker>());
    EXPECT_EQ(other->GetTransform()->Parent(), child->GetTransform());
    EXPECT_EQ(other->GetTransform()->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(other->GetSceneObject()->Layer(), 8);
}

TEST_F(SceneUtilityTest, ComponentPlacementInOneCall) {
    auto* parent = Engine::SceneObject::Create("Parent");
    // The offset keeps local and world positions apart: local (0, 1, 0) must read as world (1, 1,
    // 0).
    parent->GetTransform()->SetPosition({1, 0, 0});
    auto* marker = Engine::SceneObject::Create("M", parent->GetTransform())->AddComponent<Marker>();
    const glm::quat turn = Engine::MathUtil::Euler(0, 90, 0);

    Marker& same = Geartide::ComponentExtensions::SetPositionAndRotation(*marker, {4, 5, 6}, turn);
    // The call returns the very component it was given, so calls can be chained.
    EXPECT_EQ(&same, marker);
    EXPECT_LT(glm::length(marker->GetTransform()->Position() - glm::vec3(4, 5, 6)), 1e-4f);
    Geartide::ComponentExtensions::SetLocalPositionAndRotation(*marker, {0, 1, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(marker->GetTransform()->LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_LT(glm::length(marker->GetTransform()->Position() - glm::vec3(1, 1, 0)), 1e-4f);
    Geartide::ComponentExtensions::SetRotation(*marker, turn);
    // A quaternion and its negative describe the same rotation, hence the absolute value; a result
    // near 1 means equal.
    EXPECT_GT(std::abs(glm::dot(marker->GetTransform()->Rotation(), turn)), 0.9999f);
}

// The second constructor argument is the full size, so the first box spans -1 to 1 on each axis. A
// box centred at x = 2 begins at 1 and touches it, while one at 2.01 begins at 1.01 and misses.
TEST(BoundsUtilities, Intersects2DIgnoresDepthAndCountsTouching) {
    const Engine::Bounds a(glm::vec3(0, 0, 0), glm::vec3(2));
    struct Case {
        glm::vec3 center;
        bool intersects;
    };
    const Case cases[] = {
        {{1, 1, 500}, true},   // far apart in z only
        {{2, 0, 0}, true},     // touching faces
        {{2.01f, 0, 0}, false},
        {{0, -2.5f, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoundsExtensions::Intersects2D(a, Engine::Bounds(c.center, glm::vec3(2))), c.intersects)
            << c.center.x << ", " << c.center.y << ", " << c.center.z;
    }
}

TEST(BoundsUtilities, EncapsulateGrowsACopy) {
    const Engine::Bounds box(glm::vec3(0), glm::vec3(2));
    // On x the boxes span -1 to 1 and 3 to 5. Together that is -1 to 5, so the centre is 2 and the
    // extent 3.
    const Engine::Bounds grown = BoundsExtensions::Encapsulate(box, {Engine::Bounds(glm::vec3(4, 0, 0), glm::vec3(2))});
    EXPECT_EQ(grown.center, glm::vec3(2, 0, 0));
    EXPECT_EQ(grown.extents, glm::vec3(3, 1, 1));
    EXPECT_EQ(box.center, glm::vec3(0));
    EXPECT_EQ(BoundsExtensions::Encapsulate(box, {}), box);
}

// 35 modulo 32 is 3, and -1 wraps to 31, the sign bit of the mask.
TEST(LayerUtilities, ContainsTakesTheLayerModulo32) {
    const Engine::LayerMask mask(1 << 3);
    EXPECT_TRUE(Geartide::LayerExtension::Contains(mask, 3));
    EXPECT_TRUE(Geartide::LayerExtension::Contains(mask, 35));
    EXPECT_FALSE(Geartide::LayerExtension::Contains(mask, 4));
    EXPECT_TRUE(Geartide::LayerExtension::Contains(Engine::LayerMask(static_cast<int>(0x80000000u)), 31));
    EXPECT_TRUE(Geartide::LayerExtension::Contains(Engine::LayerMask(static_cast<int>(0x80000000u)), -1));
}

TEST_F(SceneUtilityTest, DelayedTaskRunsTheActionAfterScaledSecondsAndFinishesWithIt) {
    std::vector<std::string> journal;
    // The action waits on this, so the test decides when it finishes. The lambda captures it and
    // the journal by reference, and both must outlive the task.
    Engine::TaskCompletionSource<void> inner;
    Engine::Task<void> task = Geartide::DelayedTask::Run(0.5f, [&]() -> Engine::Task<void> {
        journal.push_back("action at " + std::to_string(Engine::Time::FrameCount()));
        co_await inner.Task();
        journal.push_back("action done");
    });
    Engine::Time::SetTimeScale(0.5f);  // frames of 0.125 s count 0.0625 s
    // Seven frames make 0.4375 s of scaled time, still short of 0.5 s; the eighth reaches it
    // exactly.
    host.RunFrames(7, 0.125f);
    EXPECT_THAT(journal, ::testing::IsEmpty());
    host.RunFrames(1, 0.125f);
    EXPECT_THAT(journal, ::testing::ElementsAre("action at 8"));
    EXPECT_FALSE(task.IsCompleted());
    inner.TrySetResult();
    // No frame runs in between: setting the result resumes the action at once, and the outer task
    // completes with it.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_THAT(journal, ::testing::ElementsAre("action at 8", "action done"));
    // The time scale is static and would otherwise slow down later tests.
    Engine::Time::SetTimeScale(1);
}

TEST_F(SceneUtilityTest, DelayedTaskFailsWithTheActionsFailure) {
    Engine::Task<void> task = Geartide::DelayedTask::Run(0.1f, []() -> Engine::Task<void> {
        // Waiting a frame makes the failure come after the action has been suspended, not during
        // its first call.
        co_await Engine::Tasks::NextFrame();
        throw std::runtime_error("action failed");
    });
    host.RunFrames(5, 0.1f);
    // Completion is asserted first, so that the result is not read from a task that is still
    // pending.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
