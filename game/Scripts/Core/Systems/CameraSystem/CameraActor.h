#pragma once

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/CameraType.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActorComponent.h"
#include "World/Actor.h"

namespace Geartide::Core::Systems::CameraSystem {

// One virtual camera of the camera stack, of one kind, following and looking at its target. It
// takes its camera object from the camera pool when it joins the world and gives it back when it
// is disposed.
class CameraActor : public Brannock::Actor {
public:
    CameraActor(CameraType cameraType, Engine::Transform* target);

    CameraType Type() const { return _cameraType; }
    // Null outside the world.
    CameraActorComponent* Component() const { return _component.Get(); }
    Engine::VirtualCamera* Camera() const;
    // The world position of the camera object.
    glm::vec3 Position() const;
    // The virtual camera's priority value; 0 (and nothing set) without a camera.
    int Priority() const;
    void SetPriority(int priority);

    // Both the tracking and the look-at target of the camera.
    void SetTarget(Engine::Transform* target);

    // Takes the pooled camera of its kind; a kind the pool does not hold fails the initialisation.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    // Gives the camera back to the pool, then leaves the world.
    void Dispose() override;

private:
    CameraType _cameraType;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<CameraActorComponent> _component;
};

}  // namespace Geartide::Core::Systems::CameraSystem
