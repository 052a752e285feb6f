/*
 * Checks that a billboard turns its forward axis away from what it looks at, and that
 * BillboardSystem does this for its actors once a suitable camera exists. The first test calls
 * LookAt directly; the second goes through the world and the system's late update. Both compare
 * forward vectors by distance, with billboards left at the origin.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardSystem.h"
#include "UIFramework/Camera/UICamera.h"
#include "World/World.h"

namespace Geartide::Core::Systems::BillboardSystem {
namespace {

glm::vec3 Forward(const Engine::Transform& t) { return t.Rotation() * glm::vec3(0, 0, 1); }

TEST(BillboardTest, FacesAwayFromTheTargetLeaningOnlyAlongFreeAxes) {
    Engine::TestHost host;
    host.BootEmpty();
    struct Case {
        bool fixedY;
        glm::vec3 forward;
    };
    // From the origin, away from (0, 10, -10) is (0, -10, 10) normalised. With Y fixed the height
    // drops out, leaving (0, 0, 1).
    for (const Case c : {Case{false, glm::normalize(glm::vec3(0, -10, 10))}, Case{true, {0, 0, 1}}}) {
        auto* b = Engine::SceneObject::Create("Badge")->AddComponent<BillboardActor>();
        b->IsFixedY = c.fixedY;
        b->LookAt({0, 10, -10});
        const glm::vec3 f = Forward(*b->GetTransform());
        EXPECT_NEAR(glm::distance(f, c.forward), 0, 1e-5f) << c.fixedY;
    }
}

TEST(BillboardTest, TheSystemWaitsForTheLayerSevenCameraAndThenTurnsEveryBillboard) {
    Engine::TestHost host;
    host.BootEmpty();
    Brannock::World world;
    auto* system = world.AddSystem<BillboardSystem>();
    auto* b = Engine::SceneObject::Create("Badge")->AddComponent<BillboardActor>();
    world.AddActor(b).Result();
    // With no camera yet, the update must leave the billboard unturned.
    system->ManualLateUpdate(0.02f);
    EXPECT_NEAR(glm::distance(Forward(*b->GetTransform()), glm::vec3(0, 0, 1)), 0, 1e-6f);

    auto* cameraObject = Engine::SceneObject::Create("Station camera");
    // Kept inactive while it is built, so the layer, mask and components are all in place when it
    // is switched on.
    cameraObject->SetActive(false);
    cameraObject->SetLayer(BillboardSystem::CameraLayer);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetCullingMask(1 << BillboardSystem::CameraLayer);
    cameraObject->AddComponent<Engine::FitCamera>();
    cameraObject->AddComponent<Brannock::UI::UICamera>();
    cameraObject->SetActive(true);
    cameraObject->GetTransform()->SetPosition({10, 0, 0});
    system->ManualLateUpdate(0.02f);
    EXPECT_NEAR(glm::distance(Forward(*b->GetTransform()), glm::vec3(-1, 0, 0)), 0, 1e-5f);
}

}  // namespace
}  // namespace Geartide::Core::Systems::BillboardSystem
