#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/Behaviour.h"
#include "ObjectPool/IPoolable.h"

namespace Geartide::Core::Systems::CameraSystem {

// On each pooled virtual-camera object: its rig camera, whose priority is switched on each time the
// pool hands the object out (the templates keep it off).
class CameraActorComponent final : public Engine::Behaviour, public Brannock::ObjectPool::IReceivable {
    ENGINE_COMPONENT(CameraActorComponent)

public:
    CameraActorComponent() = default;
    CameraActorComponent(const CameraActorComponent& other) = default;

    Engine::VirtualCamera* Camera() const { return _camera.Get(); }

    void OnReceived() override;

    // Field: _camera (the virtual camera).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Engine::VirtualCamera> _camera;
};

}  // namespace Geartide::Core::Systems::CameraSystem
