/*
 * Exercises the UI camera registry through cameras built by the fixture's MakeCamera, which takes
 * a name, a layer and a depth, then optional raycast targets and a culling mask. Enabled UI
 * cameras enter a list ordered by depth and a map keyed by layer, and the lookups and screen
 * conversions then read from these. Disabling a camera takes it out of both. The later tests cover
 * what must not break the registry: a second camera on a taken layer, and a UI camera on an object
 * that has no camera.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "EngineExtensions/Screen/ScreenResolution.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

class CameraManagerTest : public UiFixture {
protected:
    // Reads the depths in the registry's own order without sorting, so comparing the result with a
    // literal list checks the order as well as the contents.
    static std::vector<float> Depths() {
        std::vector<float> out;
        for (auto* c : UI::CameraManager::Cameras()) out.push_back(c->HostCamera()->Depth());
        return out;
    }
};

TEST_F(CameraManagerTest, CamerasAreKeptHighestDepthFirst) {
    std::vector<Engine::Camera*> added, removed;
    // The handlers capture the vectors by reference, so the subscriptions are declared after the
    // vectors and are destroyed before them.
    Engine::ScopedSubscription a =
        UI::CameraManager::CameraAdded().Subscribe([&](Engine::Camera* c) { added.push_back(c); });
    Engine::ScopedSubscription r =
        UI::CameraManager::CameraRemoved().Subscribe([&](Engine::Camera* c) { removed.push_back(c); });
    // The depths are created as 0, 5, 2, so neither creation order nor ascending order could pass
    // for the expected 5, 2, 0.
    MakeCamera("Zero", 8, 0);
    UI::UICamera* five = MakeCamera("Five", 9, 5);
    MakeCamera("Two", 10, 2);
    EXPECT_EQ(Depths(), (std::vector<float>{5, 2, 0}));
    EXPECT_EQ(added.size(), 3u);
    EXPECT_EQ(UI::CameraManager::UICameras().at(9), five);

    five->SetEnabled(false);
    EXPECT_EQ(Depths(), (std::vector<float>{2, 0}));
    // Removal is reported with the host camera, not the UI camera, and just once. The lookups
    // below then give null for layer 9 in both modes.
    EXPECT_EQ(removed, std::vector<Engine::Camera*>{five->HostCamera()});
    EXPECT_EQ(UI::CameraManager::UICameras().count(9), 0u);
    EXPECT_EQ(UI::CameraManager::GetUiCamera(9, true), nullptr);
    EXPECT_EQ(UI::CameraManager::GetCamera(9, false), nullptr);
}

TEST_F(CameraManagerTest, LookupsByCullingMaskOrByTheCamerasOwnLayer) {
    // Both masks include layer 8, but only this camera sits on it. That overlap is what separates
    // the two lookup modes.
    UI::UICamera* low = MakeCamera("Low", 8, 1, {}, (1 << 8) | (1 << 12));
    UI::UICamera* high = MakeCamera("High", 9, 3, {}, (1 << 9) | (1 << 8));
    // With false, the culling mask decides and the higher depth wins: both masks contain layer 8,
    // and High at depth 3 comes before Low at depth 1. With true, only the camera's own layer
    // counts, which gives Low.
    EXPECT_EQ(UI::CameraManager::GetCamera(8, false), high->HostCamera());
    EXPECT_EQ(UI::CameraManager::GetUiCamera(8, true), low);
    EXPECT_EQ(UI::CameraManager::GetFitCamera(12, false), low->Camera());
    EXPECT_EQ(UI::CameraManager::GetCamera(12 + 32, false), low->HostCamera());  // the layer bit mod 32
    // Layer 12 is in Low's mask but is no camera's own layer, so the strict lookup finds nothing.
    EXPECT_EQ(UI::CameraManager::GetUiCamera(12, true), nullptr);
    auto* object = Engine::SceneObject::Create("Thing");
    object->SetLayer(9);
    EXPECT_EQ(UI::CameraManager::GetCamera(*object, false), high->HostCamera());
    EXPECT_EQ(UI::CameraManager::GetCamera(3, false), nullptr);
}

TEST_F(CameraManagerTest, RaycastLayerMasksByKind) {
    UI::UICamera* camera =
        MakeCamera("UICamera", 8, 0,
                   {{UI::RaycastType::Physics3D, 1}, {UI::RaycastType::Physics2D, 1}, {UI::RaycastType::Physics2D, 1}});
    // Given a kind, the call changes only the targets of that kind: the Physics3D entry keeps 1
    // and both Physics2D entries become 64. Without a kind, as below, all three are overwritten.
    camera->AssignRaycastLayerMask(64, UI::RaycastType::Physics2D);
    std::vector<int> masks;
    for (const auto& t : camera->RaycastTargets()) masks.push_back(t.LayerMask);
    EXPECT_EQ(masks, (std::vector<int>{1, 64, 64}));
    camera->AssignRaycastLayerMask(2);
    for (const auto& t : camera->RaycastTargets()) EXPECT_EQ(t.LayerMask, 2);
}

TEST_F(CameraManagerTest, ScreenConversionsThroughTheLayersCamera) {
    Engine::Screen::SetResolution(2000, 1000);
    UI::UICamera* camera = MakeCamera("UICamera", 8, 0);
    camera->GetTransform()->SetPosition({0, 0, -10});
    // 10 × 10 units of design fit a 2:1 screen with half-height 5.
    camera->Camera()->SetDesignResolution({1000, 1000});
    EXPECT_FLOAT_EQ(camera->HostCamera()->OrthographicSize(), 5);
    // The half-height of 5 makes the view 10 units high, and the 2:1 screen makes it 20 wide.
    EXPECT_EQ(UI::CameraManager::GetScreenSizeInWorldPoints(8), glm::vec2(20, 10));
    // Pixel (1000, 500) is the centre of the 2000 × 1000 screen, so it lands on the camera's axis
    // at x 0. The z is that of the camera itself, -10.
    const glm::vec3 p = UI::CameraManager::GetWorldPosition(8, {1000, 500});
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.z, -10, 1e-5f);
    // No camera serves layer 3, and the conversion throws instead of returning a default point.
    EXPECT_THROW(UI::CameraManager::GetWorldPosition(3, {0, 0}), std::invalid_argument);

    UI::CameraManager::UpdateCameraMatrix(1000, 1000);
    EXPECT_EQ(camera->Camera()->TargetResolution(), glm::ivec2(1000, 1000));
    UI::CameraManager::UpdateCameraMatrix(Brannock::ScreenResolution(500, 1000));
    EXPECT_EQ(camera->Camera()->TargetResolution(), glm::ivec2(500, 1000));
    // Without arguments the current screen size is used, so the target returns from 500 × 1000 to
    // 2000 × 1000.
    UI::CameraManager::UpdateCameraMatrix();
    EXPECT_EQ(camera->Camera()->TargetResolution(), glm::ivec2(2000, 1000));
}

TEST_F(CameraManagerTest, ASecondCameraOnATakenLayerIsRefusedAndTheRegistryStaysWhole) {
    UI::UICamera* first = MakeCamera("First", 8, 0);
    // The depth of 4 would put this camera ahead of the first if it were registered, so the size
    // and the front entry checked below both show the refusal.
    UI::UICamera* second = MakeCamera("Second", 8, 4);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "An item with the same key has already been added. Key: 8"));
    ASSERT_EQ(UI::CameraManager::Cameras().size(), 1u);
    EXPECT_EQ(UI::CameraManager::Cameras()[0], first);
    // Disabling the refused camera leaves the first one registered for its layer.
    second->SetEnabled(false);
    EXPECT_EQ(UI::CameraManager::UICameras().at(8), first);
    EXPECT_EQ(UI::CameraManager::GetUiCamera(8, true), first);
}

TEST_F(CameraManagerTest, AUiCameraWithoutACameraDisablesItself) {
    int added = 0, removed = 0;
    Engine::ScopedSubscription a = UI::CameraManager::CameraAdded().Subscribe([&](Engine::Camera*) { ++added; });
    Engine::ScopedSubscription r = UI::CameraManager::CameraRemoved().Subscribe([&](Engine::Camera*) { ++removed; });
    auto* o = Engine::SceneObject::Create("Lonely");
    auto* ui = o->AddComponent<UI::UICamera>();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[UICamera] UICamera should only be attached to a camera."));
    EXPECT_FALSE(ui->Enabled());
    EXPECT_TRUE(UI::CameraManager::Cameras().empty());
    // The camera event is raised once in each direction even though no camera exists, so listeners
    // must not count on a usable pointer here.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace UiTests
