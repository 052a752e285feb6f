#pragma once

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Sounds/ISoundListener.h"
#include "World/SceneActor.h"

namespace Brannock::Systems {

// Follows the point of the floor that the station's camera looks at, so that 3D sounds are heard
// from the middle of what the player sees rather than from the camera high above.
class CameraSoundFollower : public SceneActor, public ISoundListener {
    ENGINE_COMPONENT(CameraSoundFollower)

public:
    // The render layer of the station's camera.
    static constexpr int CameraLayer = 7;

    CameraSoundFollower() = default;
    CameraSoundFollower(const CameraSoundFollower& other) : IActor(other), SceneActor(other), ISoundListener(other) {}

    glm::vec3 Position() const override;
    // Where the camera's forward ray meets the floor; kept when the ray runs parallel to the floor
    // or the floor lies behind the camera.
    void UpdatePosition() override;

    Engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }

    // Takes the camera of layer 7 and the floor through the origin.
    Engine::Task<void> OnInit(IWorld& world) override;

private:
    struct Plane {
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        float distance = 0;
    };

    Engine::Ref<Engine::Camera> _camera;
    Plane _groundPlane;
};

}  // namespace Brannock::Systems
