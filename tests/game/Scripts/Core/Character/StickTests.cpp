/*
 * Feeds hand-made touch points to a Stick and checks the input records it sends out and where it
 * puts its base. A press moves the base under the finger and fixes the point drags are measured
 * from, holds report the deflection, and a release or cancel reports zero and returns the base.
 * The fixture collects each record in order, so a swallowed input shows as a missing entry.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Character/Stick.h"

namespace Geartide {
namespace {

// A joystick without a UI camera (one pixel per unit) whose base starts at the origin.
class StickTest : public ::testing::Test {
protected:
    StickTest() {
        host.BootEmpty();
        stick = Engine::SceneObject::Create("Stick")->AddComponent<Stick>();
        base = Engine::SceneObject::Create("Base")->GetTransform();
        stick->SetJoystick(base);
        stick->InputHandled.Subscribe([this](const InputData& d) { records.push_back(d); });
    }
    static Brannock::UI::InputPoint At(float x, float y) {
        Engine::Touch touch;
        touch.position = {x, y};
        Brannock::UI::InputPoint p;
        p.SetInput(touch);
        return p;
    }

    Engine::TestHost host;
    Stick* stick = nullptr;
    Engine::Transform* base = nullptr;
    std::vector<InputData> records;
};

TEST_F(StickTest, TheDragIsClampedToTheRadiusAndDividedByIt) {
    struct Case {
        float radius;
        glm::vec2 finger;
        glm::vec2 deflection;
    };
    // The press is at (100, 100), so the finger at (103, 104) is a drag of (3, 4) with length 5.
    // Radius 10 gives (0.3, 0.4); radius 2.5 first shortens the drag to (1.5, 2), which divided by
    // 2.5 is (0.6, 0.8).
    const Case cases[] = {
        {10, {103, 104}, {0.3f, 0.4f}},    // inside: proportional
        {2.5f, {103, 104}, {0.6f, 0.8f}},  // twice the radius: length 1 in the drag's direction
        {5, {100, 90}, {0, -1}},           // one axis stays exactly 0
        {5, {100, 100}, {0, 0}},
    };
    stick->OnDown(At(100, 100));
    EXPECT_EQ(base->LocalPosition(), glm::vec3(100, 100, 0));
    for (const Case& c : cases) {
        // The radius changes in the middle of one drag, so it must be read anew at each hold.
        stick->Radius = c.radius;
        stick->OnHold(At(c.finger.x, c.finger.y));
        ASSERT_EQ(records.back().State, InputState::Hold);
        EXPECT_NEAR(records.back().Touch.x, c.deflection.x, 1e-6f) << c.radius;
        EXPECT_NEAR(records.back().Touch.y, c.deflection.y, 1e-6f) << c.radius;
    }
    stick->OnRelease(At(103, 104));
    EXPECT_EQ(records.back().State, InputState::UnPress);
    EXPECT_EQ(records.back().Touch, glm::vec2(0));
    EXPECT_EQ(base->LocalPosition(), glm::vec3(0));
}

TEST_F(StickTest, LockedStatesAreSwallowedButACancelAlwaysReleases) {
    stick->Lock({InputState::Press});
    stick->OnDown(At(50, 60));
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(base->LocalPosition(), glm::vec3(0)) << "a locked press leaves the base";
    // A new list replaces the former one, so an empty list unlocks everything.
    stick->Lock({});
    stick->OnDown(At(50, 60));
    stick->Lock({InputState::UnPress, InputState::Hold});
    stick->OnHold(At(55, 60));
    stick->OnRelease(At(55, 60));
    EXPECT_EQ(base->LocalPosition(), glm::vec3(50, 60, 0)) << "a locked release leaves the base";
    stick->OnCancel();
    EXPECT_EQ(base->LocalPosition(), glm::vec3(0));
    // Only the second press and the cancel got through; the cancel reports UnPress although that
    // state is still locked.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].State, InputState::Press);
    EXPECT_EQ(records[1].State, InputState::UnPress);
}

}  // namespace
}  // namespace Geartide
