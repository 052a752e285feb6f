/*
 * Borrows a pooled virtual camera for as long as the actor is in use and forwards priority and
 * target to it. OnInit takes the camera and Dispose returns it. Outside that span the getters fall
 * back to null or zero, and setting a priority has no effect.
 */
#include "Scripts/Core/Systems/CameraSystem/CameraActor.h"

#include <stdexcept>

#include "EngineExtensions/Collections/KeyText.h"
#include "Scripts/Pool/CameraPool.h"

namespace Geartide::Core::Systems::CameraSystem {

using Brannock::ObjectPool::CameraPool;

CameraActor::CameraActor(CameraType cameraType, Engine::Transform* target) : _cameraType(cameraType), _target(target) {}

Engine::VirtualCamera* CameraActor::Camera() const {
    const CameraActorComponent* component = _component.Get();
    return component ? component->Camera() : nullptr;
}

glm::vec3 CameraActor::Position() const {
    const CameraActorComponent* component = _component.Get();
    return component ? component->GetTransform()->Position() : glm::vec3(0);
}

int CameraActor::Priority() const {
    const Engine::VirtualCamera* camera = Camera();
    return camera ? camera->PriorityValue() : 0;
}

void CameraActor::SetPriority(int priority) {
    if (Engine::VirtualCamera* camera = Camera()) camera->SetPriorityValue(priority);
}

void CameraActor::SetTarget(Engine::Transform* target) {
    // Kept even without a camera, because OnInit applies the stored target once it has one.
    _target = target;
    if (Engine::VirtualCamera* camera = Camera()) {
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
}

// Not a coroutine: it returns the base task directly, so a missing camera throws at the call
// itself and not when the task is awaited.
Engine::Task<void> CameraActor::OnInit(Brannock::IWorld& world) {
    _component = CameraPool::Get<CameraActorComponent>(_cameraType);
    if (!_component)
        throw std::runtime_error("[CameraActor] No virtual camera of kind " + Brannock::KeyText(_cameraType) + ".");
    // A pooled camera may still follow an earlier user's target, so both targets are set anew,
    // even to null.
    SetTarget(_target.Get());
    return Actor::OnInit(world);
}

void CameraActor::Dispose() {
    if (CameraActorComponent* component = _component.Get()) CameraPool::Release(*component);
    // Reset so that a second Dispose does not release the same camera again.
    _component.Reset();
    Actor::Dispose();
}

}  // namespace Geartide::Core::Systems::CameraSystem
