#pragma once

#include <memory>

#include "Engine/Physics/ITriggerHandler.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActor.h"
#include "World/SceneActor.h"

namespace Geartide::Core::Systems::CameraSystem {

// A trigger volume of the location that puts a camera of its kind on top of the stack while the
// player character stands in it. It keeps at most one camera of its own.
class CameraTriggerActor : public Brannock::SceneActor, public Engine::ITriggerHandler {
    ENGINE_COMPONENT(CameraTriggerActor)

public:
    CameraTriggerActor() = default;
    // A copy has not pushed a camera.
    CameraTriggerActor(const CameraTriggerActor& other) : SceneActor(other), _cameraType(other._cameraType) {}
    ~CameraTriggerActor() override;

    CameraType Type() const { return _cameraType; }
    // The camera it pushed; null when none.
    CameraActor* Camera() const { return _actor.get(); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Field: _cameraType (the kind's number).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropCamera();

    CameraType _cameraType = CameraType::Basic;
    std::unique_ptr<CameraActor> _actor;
};

}  // namespace Geartide::Core::Systems::CameraSystem
