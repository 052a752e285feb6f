/*
 * Checks a camera's conversions between world, viewport and screen space, its choice of main
 * camera and its template fields, along with the screen state those depend on. Screen size and
 * camera rect give the pixel rect, which gives the aspect, and that together with the lens
 * settings and the transform decides every converted point. In all point conversions z is the
 * distance in front of the camera. The screen is static state, so tests set its size first and a
 * new host begins with the defaults.
 */
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"

namespace {

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    // Each component has to be within eps by itself. A NaN compares false and therefore fails.
    if (glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(eps)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        // The host member is already constructed when this body runs. A screen of 2000 by 1000
        // gives the aspect of 2 that the expected numbers below are built on.
        Engine::Screen::SetResolution(2000, 1000);
        host.BootEmpty();
        object = Engine::SceneObject::Create("Camera");
        camera = object->AddComponent<Engine::Camera>();
    }

    Engine::TestHost host;
    Engine::SceneObject* object = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, AspectFollowsThePixelRectUntilSet) {
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // The rect is in fractions of the screen: x and width of 0.5 are 1000 pixels each, and 1000 by
    // 1000 gives an aspect of 1.
    camera->SetRect(Engine::Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(camera->PixelRect(), Engine::Rect(1000, 0, 1000, 1000));
    EXPECT_EQ(camera->PixelWidth(), 1000);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    camera->SetAspect(1.5f);
    // An aspect set by hand is kept when the screen changes, until ResetAspect ties it to the
    // pixel rect again.
    Engine::Screen::SetResolution(3000, 1000);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);  // the pixel rect is now 1500 by 1000
    // Setting pixels writes back the fractions: 3000 / 3000 = 1 and 500 / 1000 = 0.5.
    camera->SetPixelRect(Engine::Rect(0, 0, 3000, 500));
    EXPECT_EQ(camera->Rect(), Engine::Rect(0, 0, 1, 0.5f));
}

TEST_F(CameraTest, OrthographicViewportCornersSpanTheViewAtTheGivenDepth) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    object->GetTransform()->SetPosition(glm::vec3(1, 2, -10));
    // The size of 5 is half the height, so half the width is 5 * 2 = 10. The lower left corner is
    // 1 - 10 = -9 and 2 - 5 = -3, and z is -10 + 0.3.
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0, 0, 0.3f}), {-9, -3, -9.7f}));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint({1, 1, 1000}), {11, 7, 990}));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0.5f, 0.5f, 10}), {1, 2, 0}));
    // Screen pixels map onto the same view.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({2000, 1000, 10}), {11, 7, 0}));
    // The camera stands at z = -10, so a point at z = 0 has depth 10, and one straight ahead falls
    // on the middle pixel.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({1, 2, 0}), {1000, 500, 10}));
    // Only x and y are divided by the screen size, 500 / 2000 and 250 / 1000; the depth passes
    // through unchanged.
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({500, 250, 3}), {0.25f, 0.25f, 3}));
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
    camera->SetFieldOfView(90);
    // tan(45°) = 1: at distance d the view is 2d high and 4d wide.
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint({1, 1, 10}), {20, 10, 10}));
    // At distance 2 the view is 8 wide, so its left edge is at x = -4, and half-way up is y = 0.
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0, 0.5f, 2}), {-4, 0, 2}));
    // At distance 0 the view has shrunk to a point, so whatever the viewport position, the answer
    // is the camera's own position.
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint({0.3f, 0.8f, 0}), {0, 0, 0}));
}

TEST_F(CameraTest, ConversionsRoundTripForATurnedCamera) {
    object->GetTransform()->SetPosition(glm::vec3(3, -2, 5));
    object->GetTransform()->SetRotation(Engine::MathUtil::Euler(20, 35, 10));
    // The origin lies behind this camera, so its depth is negative and has to survive the way
    // there and back as well.
    const glm::vec3 points[] = {{0, 0, 0}, {10, 4, 30}, {-7, 2, 12}};
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        for (const auto& p : points) {
            // The depth in z is what makes the way back possible; a pixel alone would only name a
            // line through the world.
            const glm::vec3 screen = camera->WorldToScreenPoint(p);
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), p)) << "orthographic " << orthographic;
            // Going through the viewport must lead to the same pixel and depth as going straight
            // to the screen.
            const glm::vec3 viewport = camera->WorldToViewportPoint(p);
            EXPECT_TRUE(Near(camera->ViewportToScreenPoint(viewport), screen));
        }
    }
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    object->GetTransform()->SetRotation(Engine::MathUtil::Euler(0, 90, 0));  // looking along +x
    const glm::vec3 screen(1500, 200, 0);

    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    // The near plane is 0.3 in front of the camera. The z of the screen point given to the ray
    // plays no part in this.
    EXPECT_TRUE(Near(ray.origin, camera->ScreenToWorldPoint({screen.x, screen.y, 0.3f})));
    const glm::vec3 far = camera->ScreenToWorldPoint({screen.x, screen.y, 50});
    // Walking the straight-line distance to a point 50 deep arrives there only if the ray really
    // passes through the pixel and its direction has length 1.
    EXPECT_TRUE(Near(ray.GetPoint(glm::length(far - ray.origin)), far));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);

    camera->SetOrthographic(true);
    const Engine::Ray parallel = camera->ScreenPointToRay(screen);
    // In an orthographic view the rays run parallel to the camera's forward axis, here +x, and the
    // pixel only shifts the origin.
    EXPECT_TRUE(Near(parallel.direction, {1, 0, 0}));
    EXPECT_TRUE(Near(parallel.origin, camera->ScreenToWorldPoint({screen.x, screen.y, 0.3f})));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // The fixture's camera is enabled but has no MainCamera tag, so it is never the answer in this
    // test.
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    auto* second = Engine::SceneObject::Create("Second")->AddComponent<Engine::Camera>();
    second->GetSceneObject()->SetTag("MainCamera");
    auto* third = Engine::SceneObject::Create("Third")->AddComponent<Engine::Camera>();
    third->GetSceneObject()->SetTag("MainCamera");
    // The list holds the enabled cameras in the order they were added, whether tagged or not.
    EXPECT_THAT(Engine::Camera::AllCameras(), ::testing::ElementsAre(camera, second, third));
    EXPECT_EQ(Engine::Camera::Main(), second);

    second->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::Main(), third);
    // A disabled camera leaves the list too, which takes the count from three to two.
    EXPECT_EQ(Engine::Camera::AllCamerasCount(), 2);
    third->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    // Second is the only candidate now, because Third's object is inactive.
    second->SetEnabled(true);
    EXPECT_EQ(Engine::Camera::Main(), second);
    // Immediate destruction takes the camera out at once, so no frame has to run before the
    // checks.
    Engine::Object::DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    EXPECT_THAT(Engine::Camera::AllCameras(), ::testing::ElementsAre(camera));
}

TEST_F(CameraTest, FieldsComeFromTemplates) {
    // The fixture registers no types, so the component has to be known by name before the template
    // creates it.
    ENGINE_REGISTER_COMPONENT(Engine::Camera);
    Engine::Template shot(nlohmann::json::parse(R"({
        "name": "Shot", "layer": 5,
        "components": [{"type": "Camera", "fields": {
            "depth": 2, "cullingMask": 36, "orthographic": true, "orthographicSize": 7.5,
            "fieldOfView": 40, "nearClipPlane": 1, "farClipPlane": 200, "rect": [0, 0.5, 1, 0.5]}}]})"),
                          "Shot");
    auto* made = shot.Instantiate()->GetComponent<Engine::Camera>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Depth(), 2);
    EXPECT_EQ(made->CullingMask(), 36);
    EXPECT_TRUE(made->Orthographic());
    EXPECT_EQ(made->OrthographicSize(), 7.5f);
    EXPECT_EQ(made->FieldOfView(), 40);
    EXPECT_EQ(made->NearClipPlane(), 1);
    EXPECT_EQ(made->FarClipPlane(), 200);
    EXPECT_EQ(made->Rect(), Engine::Rect(0, 0.5f, 1, 0.5f));
    EXPECT_FLOAT_EQ(made->Aspect(), 4.0f);  // 2000 by 500 pixels
}

TEST(Screen, SizeSafeAreaAndSleepTimeOut) {
    // The host is on the heap so that it can be ended and started again within one test.
    auto host = std::make_unique<Engine::TestHost>();
    EXPECT_EQ(Engine::Screen::Width(), Engine::Screen::DefaultWidth);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::SystemSetting);

    Engine::Screen::SetResolution(1080, 2340, Engine::Rect(0, 100, 1080, 2140));
    EXPECT_EQ(Engine::Screen::SafeArea(), Engine::Rect(0, 100, 1080, 2140));
    EXPECT_EQ(Engine::Screen::CurrentResolution(), (Engine::Resolution{1080, 2340, 60}));
    // A new size without a safe area is safe all over.
    Engine::Screen::SetResolution(2340, 1080);
    EXPECT_EQ(Engine::Screen::SafeArea(), Engine::Rect(0, 0, 2340, 1080));
    // The bad size is refused before anything is stored, so the width from the last good call
    // remains.
    EXPECT_THROW(Engine::Screen::SetResolution(0, 100), std::invalid_argument);
    EXPECT_EQ(Engine::Screen::Width(), 2340);

    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Engine::Screen::SleepTimeout(), -1);

    // The next run starts with the default screen.
    host.reset();
    // Size, safe area and sleep setting were all changed above, and none of it may reach the new
    // host.
    host = std::make_unique<Engine::TestHost>();
    EXPECT_EQ(Engine::Screen::Width(), Engine::Screen::DefaultWidth);
    EXPECT_EQ(Engine::Screen::SafeArea(), Engine::Rect(0, 0, 1080, 1920));
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::SleepTimeout::SystemSetting);
}

}  // namespace
