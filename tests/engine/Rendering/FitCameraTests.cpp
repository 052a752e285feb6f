/*
 * Checks that an orthographic camera is fitted so that the whole design area of 10.8 by 19.2 units
 * stays visible at any screen shape. The fitting component writes the size and aspect of the
 * camera on the same object, and the tests read both sides. A screen change is picked up when a
 * frame runs, whereas zooming and refitting act at once. Once fitted to a given resolution it
 * ignores the screen until Refit is called without arguments.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"

namespace {

class FitCameraTest : public ::testing::Test {
protected:
    FitCameraTest() {
        Engine::Screen::SetResolution(1080, 1920);
        host.BootEmpty();
        auto* o = Engine::SceneObject::Create("UICamera");
        o->GetTransform()->SetPosition({3, 4, -10});
        camera = o->AddComponent<Engine::Camera>();
        // Added after the camera it adjusts. No frame runs here, yet the first test finds the view
        // already fitted.
        fit = o->AddComponent<Engine::FitCamera>();
    }

    Engine::TestHost host;
    Engine::Camera* camera = nullptr;
    Engine::FitCamera* fit = nullptr;
};

TEST_F(FitCameraTest, FitsTheDesignResolutionOnTheTighterAxis) {
    // 1080 × 1920 at 100 pixels a metre is 10.8 × 19.2 units.
    EXPECT_TRUE(camera->Orthographic());
    // The orthographic size is half the view's height: 19.2 / 2 = 9.6.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.6f);
    EXPECT_EQ(fit->TargetResolution(), glm::ivec2(1080, 1920));
    EXPECT_NEAR(fit->WorldSize().x, 10.8f, 1e-4f);

    struct Case {
        int width, height;
        float halfHeight;
    };
    const Case cases[] = {
        {1080, 2400, 12.0f},  // narrower: the width decides
        {1920, 1080, 9.6f},   // wider: the height decides
        {540, 960, 9.6f},     // same aspect, fewer pixels: the same view
    };
    // At 1080 by 2400 the width of 10.8 is kept, so the height is 10.8 * 2400 / 1080 = 24 and its
    // half 12. At 1920 by 1080 the height of 19.2 is kept and the width grows to about 34.1.
    for (const auto& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        host.RunFrames(1);
        EXPECT_EQ(fit->TargetResolution(), glm::ivec2(c.width, c.height));
        EXPECT_NEAR(camera->OrthographicSize(), c.halfHeight, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(fit->WorldSize().y, 2 * c.halfHeight, 1e-4f);
        EXPECT_NEAR(fit->WorldSize().x, 2 * c.halfHeight * c.width / c.height, 1e-3f);
    }
}

TEST_F(FitCameraTest, ZoomBoundsAndAGivenResolution) {
    fit->SetZoomFactor(2);
    // Zooming in by 2 halves the view: 9.6 becomes 4.8, and half the width goes from 5.4 to 2.7.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.8f);
    const Engine::Bounds view = fit->ViewBounds();
    EXPECT_NEAR(view.center.x, 3, 1e-5f);
    EXPECT_NEAR(view.center.y, 4, 1e-5f);
    EXPECT_NEAR(view.extents.y, 4.8f, 1e-4f);
    EXPECT_NEAR(view.extents.x, 2.7f, 1e-4f);
    EXPECT_EQ(fit->Position(), glm::vec3(3, 4, -10));
    EXPECT_THROW(fit->SetZoomFactor(0), std::invalid_argument);

    // Fitted to a resolution, it keeps it whatever the screen does, until fitted to the screen.
    fit->Refit(1000, 1000);
    Engine::Screen::SetResolution(500, 2000);
    host.RunFrames(1);
    EXPECT_EQ(fit->TargetResolution(), glm::ivec2(1000, 1000));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    fit->Refit();
    // Back on the screen without a frame in between, with an aspect of 500 / 2000 = 0.25.
    EXPECT_EQ(fit->TargetResolution(), glm::ivec2(500, 2000));
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.25f);
}

TEST_F(FitCameraTest, ScreenPointsMapThroughTheFittedView) {
    // Screen centre to the camera's x and y; a corner to half the world size away.
    EXPECT_NEAR(camera->ScreenToWorldPoint({540, 960, 0}).x, 3, 1e-4f);
    // The top right corner is half the width, 5.4, and half the height, 9.6, away from the camera
    // at (3, 4).
    const glm::vec3 corner = camera->ScreenToWorldPoint({1080, 1920, 0});
    EXPECT_NEAR(corner.x, 3 + 5.4f, 1e-4f);
    EXPECT_NEAR(corner.y, 4 + 9.6f, 1e-4f);
}

}  // namespace
