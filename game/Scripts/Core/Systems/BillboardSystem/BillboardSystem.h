#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Systems::BillboardSystem {

// Turns every billboard towards the camera of render layer 7 after each world frame. The camera is
// asked for until one is found and then kept; while it is gone nothing turns.
class BillboardSystem : public Brannock::BaseSystem<BillboardActor> {
public:
    static constexpr int CameraLayer = 7;

    void ManualLateUpdate(float deltaTime) override;

private:
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Geartide::Core::Systems::BillboardSystem
