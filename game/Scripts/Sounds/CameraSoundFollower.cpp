/*
 * Intersects the camera's forward ray with the floor plane and moves this actor's own transform to
 * the hit, so Position() reports whatever the last UpdatePosition() left there. OnInit supplies
 * the camera and the plane; without a camera the actor stays put.
 */
#include "Scripts/Sounds/CameraSoundFollower.h"

#include <glm/geometric.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Camera/CameraManager.h"

namespace Brannock::Systems {

glm::vec3 CameraSoundFollower::Position() const { return GetTransform()->Position(); }

void CameraSoundFollower::UpdatePosition() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const Engine::Transform& eye = *camera->GetTransform();
    const glm::vec3 origin = eye.Position();
    glm::vec3 direction = eye.Forward();
    if (const float length = glm::length(direction); length > 0) direction /= length;
    const float d = glm::dot(direction, _groundPlane.normal);
    // Parallel to the floor: no point to follow.
    if (Engine::MathUtil::Approximately(d, 0.0f)) return;
    // Solves dot(origin + direction * along, normal) + distance = 0. From height 10 looking along
    // (0, -0.8, 0.6), d is -0.8 and along is 12.5, which lands 7.5 ahead.
    const float along = -(glm::dot(origin, _groundPlane.normal) + _groundPlane.distance) / d;
    if (along > 0) GetTransform()->SetPosition(origin + direction * along);
}

Engine::Task<void> CameraSoundFollower::OnInit(IWorld& world) {
    (void)world;
    _camera = UI::CameraManager::GetCamera(CameraLayer, false);
    _groundPlane = Plane{};
    return {};
}

}  // namespace Brannock::Systems
