/*
 * Tests small helpers on engine values: camera culling masks and visible areas, vector copies and
 * rounding, number clamping and string cutting. The camera tests need a booted host and share a
 * fixture that makes one camera with an empty mask. Areas depend on the screen resolution, so
 * tests that measure them set it before asking. The remaining tests call plain functions and need
 * no host.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/LayerMask.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "EngineExtensions/Extensions/CameraExtensions.h"
#include "EngineExtensions/Extensions/FloatExtensions.h"
#include "EngineExtensions/Extensions/IntExtensions.h"
#include "EngineExtensions/Extensions/StringExtensions.h"
#include "EngineExtensions/Extensions/Vector2Extensions.h"
#include "EngineExtensions/Extensions/Vector3Extensions.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "ShortcutTestSupport.h"

namespace {

using Brannock::CameraExtensions;
using ShortcutTests::Near;

// Boots an empty host with one camera. The camera is added through the scene object and is not
// deleted here.
class CameraShortcutTest : public ::testing::Test {
protected:
    CameraShortcutTest() {
        Engine::LayerMask::SetLayerName(8, "Cars");
        Engine::LayerMask::SetLayerName(31, "Top");
        host.BootEmpty();
        camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        // Starting from no bits means that a test sees only the layers it adds itself.
        camera->SetCullingMask(0);
    }

    Engine::TestHost host;
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraShortcutTest, MasksAreBitsWhereContainsTakesALayerIndex) {
    // The 5 is a mask here, binary 101, so it sets layers 0 and 2. ContainsCullingMask takes a
    // layer index instead: asked for 5 it looks at bit 5, which is not set.
    CameraExtensions::AddCullingMask(*camera, 5);
    EXPECT_EQ(camera->CullingMask(), 5);
    EXPECT_TRUE(CameraExtensions::ContainsCullingMask(*camera, 0));
    EXPECT_TRUE(CameraExtensions::ContainsCullingMask(*camera, 2));
    EXPECT_FALSE(CameraExtensions::ContainsCullingMask(*camera, 5));

    // By name, the layer index becomes a bit: "Cars" is layer 8, so the mask goes from 5 to 261
    // and back to 5 on removal.
    CameraExtensions::AddCullingMask(*camera, "Cars");
    EXPECT_TRUE(CameraExtensions::ContainsCullingMask(*camera, "Cars"));
    EXPECT_TRUE(CameraExtensions::ContainsCullingMask(*camera, 8));
    CameraExtensions::RemoveCullingMask(*camera, "Cars");
    EXPECT_EQ(camera->CullingMask(), 5);

    // The top layer's bit is a bit like any other.
    CameraExtensions::AddCullingMask(*camera, "Top");
    // With bit 31 set the int mask is negative, so the check must ask whether the bit is non-zero,
    // not whether the result is above zero.
    EXPECT_TRUE(CameraExtensions::ContainsCullingMask(*camera, 31));
    EXPECT_TRUE(CameraExtensions::ContainsCullingMask(*camera, "Top"));
}

TEST_F(CameraShortcutTest, AnUnknownLayerNameStandsForNoBits) {
    // The bits at both ends are set so that an index for "not found" wrongly turned into a shift
    // or a mask would show as a lost bit.
    camera->SetCullingMask(static_cast<int>(0x80000001u));  // layers 0 and 31
    CameraExtensions::RemoveCullingMask(*camera, "Nowhere");
    EXPECT_EQ(camera->CullingMask(), static_cast<int>(0x80000001u));
    EXPECT_FALSE(CameraExtensions::ContainsCullingMask(*camera, "Nowhere"));
    camera->SetCullingMask(0);
    // Only "UI", layer 5, adds a bit; the unknown name in the same list neither fails nor stops
    // the rest.
    CameraExtensions::AddCullingMask(*camera, std::vector<std::string>{"Nowhere", "UI"});
    EXPECT_EQ(camera->CullingMask(), 1 << 5);
}

TEST_F(CameraShortcutTest, RemovingAListLeavesOnlyBitsOutsideIt) {
    camera->SetCullingMask(0b1001);
    const std::vector<int> masks{0b0110, 0b1000};
    CameraExtensions::AddCullingMask(*camera, masks);
    EXPECT_EQ(camera->CullingMask(), 0b1111);
    // Removal is not an undo of the add: bit 3 was set before the list was added, yet it goes too
    // because the list names it.
    CameraExtensions::RemoveCullingMask(*camera, masks);
    EXPECT_EQ(camera->CullingMask(), 0b0001);
}

TEST_F(CameraShortcutTest, OrthographicCameraAreaIsTwiceSizeHighAndAspectTimesAsWide) {
    // The aspect is 2000 / 1000 = 2, so a size of 5 gives a height of 10 and a width of 20. The
    // lower left corner carries the depth 0.3 and the upper right one 1000, which is how the
    // bounds get their depth; the upper left corner has depth 0.
    Engine::Screen::SetResolution(2000, 1000);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    EXPECT_EQ(CameraExtensions::GetWorldSize2D(*camera), glm::vec2(20, 10));
    EXPECT_TRUE(Near(CameraExtensions::GetBottomLeftWorldPosition2D(*camera), {-10, -5, 0.3f}));
    EXPECT_TRUE(Near(CameraExtensions::GetUpperRightWorldPosition2D(*camera), {10, 5, 1000}));
    EXPECT_TRUE(Near(CameraExtensions::GetUpperLeftWorldPosition2D(*camera), {-10, 5, 0}));
    const Engine::Bounds bounds = CameraExtensions::GetBounds(*camera);
    EXPECT_TRUE(Near(bounds.Min(), {-10, -5, 0.3f}));
    EXPECT_TRUE(Near(bounds.Max(), {10, 5, 1000}));

    // The smallest float is about 1.4e-45, so eight of them make about 1.12e-44. The size given
    // here is below that but still above zero, so a plain test for zero would let it through.
    camera->SetOrthographicSize(1e-44f);  // below eight of the smallest floats: no area
    EXPECT_EQ(CameraExtensions::GetWorldSize2D(*camera), glm::vec2(0));
}

TEST_F(CameraShortcutTest, PerspectiveCameraHasNoFlatArea) {
    // Moved off the origin so that a zero corner cannot be mistaken for the camera's own position.
    camera->GetSceneObject()->GetTransform()->SetPosition({3, 3, 3});
    for (const auto& corner : {CameraExtensions::GetBottomLeftWorldPosition2D(*camera),
                               CameraExtensions::GetUpperRightWorldPosition2D(*camera),
                               CameraExtensions::GetUpperLeftWorldPosition2D(*camera)}) {
        EXPECT_EQ(corner, glm::vec3(0));
    }
    EXPECT_EQ(CameraExtensions::GetWorldSize2D(*camera), glm::vec2(0));
    EXPECT_EQ(CameraExtensions::GetBounds(*camera), Engine::Bounds());
}

TEST_F(CameraShortcutTest, SafeAreaBoundsUseTheSafeAreaCorners) {
    // The order matters: the resolution is set first, then Init starts the check, then a frame
    // lets it run. The safe area spans pixels 200 to 1800 of 2000. At 20 units for 2000 pixels
    // that cuts 2 units from the bottom and the top, so y runs from -8 to 8.
    Engine::Screen::SetResolution(1000, 2000, Engine::Rect(0, 200, 1000, 1600));
    Brannock::ScreenUtility::Init();
    host.RunFrames(1);  // the check sees the size and takes the safe area
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);  // 10 wide (aspect 0.5), 20 high
    const Engine::Bounds bounds = CameraExtensions::GetBoundsWithSafeArea(*camera);
    EXPECT_TRUE(Near(bounds.Min(), {-5, -8, 0.3f}));
    EXPECT_TRUE(Near(bounds.Max(), {5, 8, 1000}));
}

TEST(VectorShortcuts, CopiesWithCoordinatesReplacedOrScaled) {
    using V2 = Brannock::Vector2Extensions;
    using V3 = Brannock::Vector3Extensions;
    const glm::vec3 v(1, -2, 3);
    EXPECT_EQ(V3::SetZ(v, 9), glm::vec3(1, -2, 9));
    EXPECT_EQ(V3::Abs(v), glm::vec3(1, 2, 3));
    // A two-part scale leaves z at 3; the three-part one below also multiplies z, 3 * 4 = 12.
    EXPECT_EQ(V3::ScaleTo(v, glm::vec2(2, 3)), glm::vec3(2, -6, 3));
    EXPECT_EQ(V3::ScaleTo(v, glm::vec3(2, 3, 4)), glm::vec3(2, -6, 12));
    EXPECT_EQ(V3::ScaleZTo(v, 2), glm::vec3(1, -2, 6));
    EXPECT_EQ(v, glm::vec3(1, -2, 3));
    EXPECT_EQ(V2::ScaleTo(glm::vec2(1, 2), 3, 4), glm::vec2(3, 8));
    EXPECT_EQ(V2::ScaleYTo(glm::vec2(1, 2), 5), glm::vec2(1, 10));
    float x = 0, y = 0;
    V2::Deconstruct(glm::vec2(4, 5), x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);

    // Halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4. Rounding away from zero
    // would give 3 for the first.
    EXPECT_EQ(V2::RoundToInt(glm::vec2(2.5f, -3.5f)), glm::ivec2(2, -4));
    EXPECT_EQ(V2::RoundToInt(glm::vec2(1.5f, 0.49f)), glm::ivec2(2, 0));
    EXPECT_EQ(V3::RoundToInt(glm::vec3(0.5f, -0.5f, 2.51f)), glm::ivec3(0, 0, 3));
}

TEST(NumberShortcuts, ClampLetsMinWin) {
    // The limits are crossed here, 10 as minimum and 0 as maximum, and the minimum decides the
    // result. The float version below follows the same rule.
    EXPECT_EQ(Brannock::IntExtensions::Clamp(5, 10, 0), 10);
    EXPECT_EQ(Brannock::IntExtensions::Clamp(-3, 0, 10), 0);
    EXPECT_EQ(Brannock::IntExtensions::Clamp(30, 0, 10), 10);
    EXPECT_EQ(Brannock::IntExtensions::Min(3, -2), -2);
    EXPECT_EQ(Brannock::FloatExtensions::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Brannock::FloatExtensions::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Brannock::FloatExtensions::Clamp(0.5f, 2.0f, 1.0f), 2.0f);
    EXPECT_EQ(Brannock::FloatExtensions::Max(0.5f, 2.0f), 2.0f);
}

TEST(StringShortcuts, CutRemovesEachCutInTurn) {
    EXPECT_EQ(Brannock::StringExtensions::Cut("a-b_c", {"-", "_"}), "abc");
    // The second pass sees what the first left: "xaabby" loses "ab", then the "ab" that made.
    EXPECT_EQ(Brannock::StringExtensions::Cut("xaabby", {"ab", "ab"}), "xy");
    // One cut removes its text wherever it occurs, here at both ends. The empty cut must change
    // nothing; std::string::find matches an empty text at once, so a loop that removes until
    // nothing is found would not end on it.
    EXPECT_EQ(Brannock::StringExtensions::Cut("(Clone)Box(Clone)", {"(Clone)", ""}), "Box");
}

}  // namespace
