/*
 * Checks that a touch area's box collider takes the size of the view of the UI camera on its
 * layer, again after a resolution change, and on the chosen axes alone. In the axes value, 2
 * drives the height and 3 both sides. Without such a camera the scaler logs an error and keeps the
 * collider's size.
 */
#include "ScreenFixture.h"

#include "Engine/Rendering/FitCamera.h"
#include "UIFramework/Rect/TouchAreaScaler.h"

// The scaler is kept for old screens; its deprecation is not news here.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace UiScreenTests {

class TouchAreaTest : public ScreenFixture {
protected:
    UI::TouchAreaScaler* MakeArea(int32_t axes) {
        auto* o = Engine::SceneObject::Create("Area");
        o->SetLayer(UiLayer);
        // The object stays inactive while it is put together, so the scaler first becomes active
        // with its layer, collider and axes already set.
        o->SetActive(false);
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        auto* area = o->AddComponent<UI::TouchAreaScaler>();
        area->SetAxes(axes);
        o->SetActive(true);
        return area;
    }
    glm::vec2 ViewSize(UI::UICamera* camera) {
        auto bounds = camera->GetSceneObject()->GetComponent<Engine::FitCamera>()->ViewBounds();
        return {bounds.extents.x * 2, bounds.extents.y * 2};
    }
};

TEST_F(TouchAreaTest, DrivesOnlyTheChosenAxesAndFollowsTheScreenSize) {
    auto* camera = MakeCamera("Camera", UiLayer, 0);
    auto* both = MakeArea(3);
    auto* vertical = MakeArea(2);
    host.RunFrames(1);
    const glm::vec2 view = ViewSize(camera);
    // The collider starts at 1 by 1, so the view must be clearly wider for an untouched width to
    // be told apart.
    ASSERT_GT(view.x, 1.5f);
    EXPECT_EQ(both->GetSceneObject()->GetComponent<Engine::BoxCollider2D>()->Size(), view);
    auto* kept = vertical->GetSceneObject()->GetComponent<Engine::BoxCollider2D>();
    EXPECT_FLOAT_EQ(kept->Size().x, 1.0f);  // width untouched with only Vertical set
    EXPECT_FLOAT_EQ(kept->Size().y, view.y);

    Engine::Screen::SetResolution(1080, 2400);
    host.RunFrames(2);
    const glm::vec2 taller = ViewSize(camera);
    ASSERT_NE(taller, view);
    EXPECT_FLOAT_EQ(kept->Size().x, 1.0f);
    EXPECT_FLOAT_EQ(kept->Size().y, taller.y);
}

TEST_F(TouchAreaTest, WithoutACameraOnItsLayerItLogsAndLeavesTheCollider) {
    auto* area = MakeArea(3);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "UI Camera is missing"));
    EXPECT_EQ(area->GetSceneObject()->GetComponent<Engine::BoxCollider2D>()->Size(), glm::vec2(1, 1));
}

}  // namespace UiScreenTests
