/*
 * Each test builds cameras and colliders in a scene, sends one world point through Cast and checks
 * which controls answer, in which order, and whether the answer counts as valid. Cast turns the
 * point into screen coordinates and asks the camera manager; Hit then reduces the pooled result to
 * names and a flag. The two outputs are independent: an empty list with a true flag means
 * something was hit that offers no control, while a false flag means nothing was hit.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "UIFramework/Camera/RaycastResult.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

class RaycastTest : public UiFixture {
protected:
    // The names of the result's controls, in order; releases it.
    static std::vector<std::string> Hit(UI::RaycastResult* r, bool* valid = nullptr) {
        // Names and validity are copied out before Release, because the result must not be read
        // once it has been given back. The cast to Component assumes that the controls used here
        // are also engine components.
        std::vector<std::string> names;
        for (UI::IControl* c : r->Controls()) names.push_back(dynamic_cast<Engine::Component*>(c)->Name());
        if (valid) *valid = r->IsValid;
        r->Release();
        return names;
    }
    static std::vector<std::string> Cast(const glm::vec2& world, bool* valid = nullptr,
                                         const UI::ControlSet& filter = UI::ControlSet()) {
        return Hit(UI::CameraManager::Raycast(ScreenOf(world), filter), valid);
    }
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, CamerasAreAskedFromTheHighestDepthDown) {
    // One button per camera at the same spot: the answer comes from the first camera asked.
    for (auto [layer, depth] : {std::pair{8, 0.0f}, std::pair{9, 5.0f}, std::pair{10, 2.0f}}) {
        // The highest depth belongs to the middle layer, so the expected order 5, 2, 0 can come
        // neither from layer numbers nor from the order of creation.
        MakeCamera("Camera" + std::to_string(layer), layer, depth);
        MakeControl<Clickable>("Button" + std::to_string(static_cast<int>(depth)), {0, 0, 0}, {2, 1}, nullptr, layer);
    }
    EXPECT_EQ(Cast({0, 0}), Names{"Button5"});
    // Switching off the camera that just answered hands the same point to the next depth.
    UI::CameraManager::GetUiCamera(9, true)->SetEnabled(false);
    EXPECT_EQ(Cast({0, 0}), Names{"Button2"});
    UI::CameraManager::GetUiCamera(10, true)->SetEnabled(false);
    EXPECT_EQ(Cast({0, 0}), Names{"Button0"});
    // Starts as true, so that the false expected below must have been written by the raycast.
    bool valid = true;
    EXPECT_EQ(Cast({4, 8}, &valid), Names{});
    EXPECT_FALSE(valid);
    // Hit released each result it got, so a count above zero would mean that a raycast kept a
    // result for itself, for example one from a camera that hit nothing.
    EXPECT_EQ(UI::RaycastResult::CountActive(), 0);
}

TEST_F(RaycastTest, ThePointerStopsAtTheFirstHitUnlessItLetsItThrough) {
    MakeCamera("UICamera", UiLayer, 0);
    // A smaller z is nearer to the camera: the button at 0 covers the scroll view at 1, and the
    // overlay added later at -1 covers both.
    MakeControl<ScrollView>("ScrollView", {0, 0, 1}, {6, 6});
    MakeControl<Clickable>("Button", {0, 0, 0});
    EXPECT_EQ(Cast({0, 0}), Names{"Button"});
    MakeControl<Overlay>("Overlay", {0, 0, -1}, {6, 6});
    EXPECT_EQ(Cast({0, 0}), (Names{"Overlay", "Button"}));
    // The point (2, 2) lies inside the 6 × 6 boxes, which reach 3 units each way, but beside the
    // button, so the pointer passes the overlay and ends at the scroll view.
    EXPECT_EQ(Cast({2, 2}), (Names{"Overlay", "ScrollView"}));
}

TEST_F(RaycastTest, ABlockerSwallowsThePointerForItsCameraAndTheOnesBelow) {
    MakeCamera("Popups", 11, 3);
    MakeCamera("Pages", 9, 1);
    MakeControl<Clickable>("PageButton", {0, 0, 0}, {2, 1}, nullptr, 9);
    MakeControl<Clickable>("PopupButton", {0, 0, 0}, {2, 1}, nullptr, 11);
    auto* blocker = Engine::SceneObject::Create("Blocker");
    blocker->SetLayer(11);
    // At z -9 and 100 × 100 the box lies in front of the popup button on the same layer. It has no
    // control of its own.
    blocker->GetTransform()->SetPosition({0, 0, -9});
    blocker->AddComponent<Engine::BoxCollider2D>()->SetSize({100, 100});

    bool valid = false;
    EXPECT_EQ(Cast({0, 0}, &valid), Names{});
    // Valid although empty: this is what keeps the lower camera from being asked, or PageButton
    // would have answered.
    EXPECT_TRUE(valid);
    blocker->SetActive(false);
    EXPECT_EQ(Cast({0, 0}), Names{"PopupButton"});
}

TEST_F(RaycastTest, TargetsAreTriedInOrderAndABlockOnlyCountsWithoutControls) {
    // The mask -1 has every bit set, so neither target leaves out a layer.
    UI::UICamera* camera =
        MakeCamera("UICamera", UiLayer, 0, {{UI::RaycastType::Physics2D, -1}, {UI::RaycastType::Physics3D, -1}});
    auto* plain = Engine::SceneObject::Create("Plain");
    plain->SetLayer(UiLayer);
    // The 2D target is tried first and finds this box, which has no control. The search must go on
    // to the 3D target to reach Solid.
    plain->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 4});
    auto* solid = Engine::SceneObject::Create("Solid");
    solid->SetLayer(UiLayer);
    solid->GetTransform()->SetPosition({0, 0, 5});
    solid->AddComponent<Engine::BoxCollider>();
    solid->AddComponent<Clickable>();
    EXPECT_EQ(Cast({0, 0}), Names{"Solid"});

    // Only the blocking target hits: a valid answer without controls.
    solid->SetActive(false);
    bool valid = false;
    EXPECT_EQ(Cast({0, 0}, &valid), Names{});
    EXPECT_TRUE(valid);

    camera->SetRaycastTargets({{UI::RaycastType::Physics2D, 0}});  // masked out: nothing is hit
    EXPECT_EQ(Cast({0, 0}, &valid), Names{});
    // The flag was true after the previous cast, so this also shows that it is written anew.
    EXPECT_FALSE(valid);
}

TEST_F(RaycastTest, TheFilterKeepsOnlyTheAvailableControls) {
    MakeCamera("UICamera", UiLayer, 0);
    auto* a = MakeControl<Clickable>("A", {-3, 0, 0});
    MakeControl<Clickable>("B", {3, 0, 0});
    UI::ControlSet filter;
    filter.Add(a);
    bool valid = false;
    // B is hit but is not in the filter: its name drops out while the hit itself still counts.
    EXPECT_EQ(Cast({3, 0}, &valid, filter), Names{});
    EXPECT_TRUE(valid);
    EXPECT_EQ(Cast({-3, 0}, &valid, filter), Names{"A"});
    // The default argument is an empty set, which filters nothing.
    EXPECT_EQ(Cast({3, 0}), Names{"B"});
}

TEST_F(RaycastTest, AnOrthographicPointQueryConsidersTenColliders) {
    MakeCamera("UICamera", UiLayer, 0);
    // Overlays let the pointer through, so nothing but the query's limit can shorten the list. Of
    // the eleven at z 0 to 10 the farthest, Layer10, is the one left out.
    for (int i = 0; i < 11; ++i) MakeControl<Overlay>("Layer" + std::to_string(i), {0, 0, static_cast<float>(i)});
    const Names hit = Cast({0, 0});
    ASSERT_EQ(hit.size(), 10u);
    EXPECT_EQ(hit.front(), "Layer0");
    EXPECT_EQ(hit.back(), "Layer9");
}

TEST_F(RaycastTest, APerspectiveCameraIntersectsTheTwoDimensionalPlanes) {
    UI::UICamera* camera = MakeCamera("World", UiLayer, 0);
    camera->Camera()->SetEnabled(false);  // keep the projection set here
    Engine::Camera* host3d = camera->HostCamera();
    host3d->SetOrthographic(false);
    host3d->SetFieldOfView(60);
    MakeControl<Clickable>("Near", {0, 0, 0});
    MakeControl<Clickable>("Far", {0, 0, 10}, {20, 20});
    // Both boxes lie on the ray through the screen centre; the nearer one takes the pointer and
    // Far is not reported.
    EXPECT_EQ(Cast({0, 0}), Names{"Near"});
}

TEST_F(RaycastTest, AnUnknownRaycastKindFails) {
    // The value 7 names no raycast kind. The camera is asked directly, at the centre of the 1080 ×
    // 1920 screen.
    UI::UICamera* camera = MakeCamera("UICamera", UiLayer, 0, {{static_cast<UI::RaycastType>(7), -1}});
    EXPECT_THROW(camera->Raycast({540, 960}), UI::NotImplementedException);
}

}  // namespace
}  // namespace UiTests
