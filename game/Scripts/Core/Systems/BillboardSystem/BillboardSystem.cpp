#include "Scripts/Core/Systems/BillboardSystem/BillboardSystem.h"

#include "Engine/Scene/Transform.h"
#include "UIFramework/Camera/CameraManager.h"

namespace Geartide::Core::Systems::BillboardSystem {

void BillboardSystem::ManualLateUpdate(float deltaTime) {
    BaseSystem::ManualLateUpdate(deltaTime);
    // A camera once found stays the one, even after it is destroyed.
    if (!_camera.ControlBlock()) _camera = Brannock::UI::CameraManager::GetCamera(CameraLayer, false);
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const glm::vec3 target = camera->GetTransform()->Position();
    for (BillboardActor* billboard : Actors1) billboard->LookAt(target);
}

}  // namespace Geartide::Core::Systems::BillboardSystem
