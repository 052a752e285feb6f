#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "World/SceneActor.h"

namespace Brannock {
class IWorld;
}

namespace Geartide {

// One look of a repair bay: its model, whose parts grow in when it appears, the gate that opens by
// shrinking its height, the working spots staff use in it, the collider whose width places the car
// and where the repair sign sits.
class CarBox : public Engine::Behaviour {
    ENGINE_COMPONENT(CarBox)

public:
    static constexpr float ClosedGateScale = 1.0f;
    static constexpr float OpenGateScale = 0.05f;
    static constexpr float GateDuration = 0.5f;
    static constexpr float SpawnDuration = 0.3f;

    CarBox() = default;
    // A copy runs no animation.
    CarBox(const CarBox& other);

    const std::vector<Engine::Ref<Brannock::SceneActor>>& Interactables() const { return _interactables; }
    Engine::BoxCollider* Collider() const { return _collider.Get(); }
    Engine::Transform* GateView() const { return _gateView.Get(); }
    Engine::Transform* RepairSignContainer() const { return _repairSign.Get(); }
    bool IsPlayAnyAnimation() const { return _isPlayAnyAnimation; }
    bool IsPlayOpenAnimation() const { return _isPlayOpenAnimation; }
    // The gate's local scale; one without a gate.
    glm::vec3 CurrentScale() const;

    // Its parts grow in while its working spots join the world; completes when both are done.
    Engine::Task<void> Init(const std::string& containerId, Brannock::IWorld& world);
    // Its working spots leave the world; the growing stops where it is.
    void Dispose();
    void Setup(const glm::vec3& currentScale);
    Engine::Tween PlayOpenAnimation();
    Engine::Tween PlayCloseAnimation();
    void StopAnimation();

    // Fields: _interactables (scene actors), _animatedParts (transforms), _collider, _gateView,
    // _repairSign.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Tween PlayGate(float scaleY, bool isOpening);

    std::vector<Engine::Ref<Brannock::SceneActor>> _interactables;
    std::vector<Engine::Ref<Engine::Transform>> _animatedParts;
    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<Engine::Transform> _gateView;
    Engine::Ref<Engine::Transform> _repairSign;
    Engine::Tween _gateTween;
    std::vector<Engine::Tween> _spawnTweens;
    Brannock::IWorld* _world = nullptr;
    bool _isPlayAnyAnimation = false;
    bool _isPlayOpenAnimation = false;
};

}  // namespace Geartide
