#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Core/Character/CharacterAnimatorController.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Character/CharacterSkinController.h"
#include "Scripts/Core/Character/CharacterVehicleController.h"
#include "Scripts/Core/Character/CollectorController.h"
#include "Scripts/Core/Character/StepsDetector.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "Scripts/Core/Input/InputData.h"
#include "Scripts/Core/Jobs/BaseJobUnit.h"
#include "Scripts/Core/Stats/ModifiableValue.h"
#include "Scripts/Core/Systems/CameraSystem/IMainCharacter.h"
#include "Scripts/Core/Tooltips/IMovingCharacter.h"
#include "Scripts/Core/Tooltips/TooltipActivator.h"

namespace Geartide {

// The player's character: steered by the joystick relative to the camera, with a smoothed speed,
// moving its body on the fixed step; a worker of the job loop; the owner of its skin, animator,
// vehicle, footsteps, carried stack and cash-collection target. Idle until Init binds the joystick.
class MainCharacterController : public BaseJobUnit,
                                public Core::Systems::CameraSystem::IMainCharacter,
                                public Core::Tooltips::IMovingCharacter {
    ENGINE_COMPONENT(MainCharacterController)

public:
    struct Companions {
        Engine::Ref<Engine::CapsuleCollider> collider;
        Engine::Ref<Engine::Rigidbody> body;
        Engine::Ref<CollectorController> collector;
        Engine::Ref<CharacterSkinController> skin;
        Engine::Ref<CharacterCarryController> carry;
        Engine::Ref<CharacterAnimatorController> animator;
        Engine::Ref<CharacterVehicleController> vehicle;
        Engine::Ref<CollectedTriggerDetector> collectedDetector;
        Engine::Ref<RepairTriggerDetector> repairDetector;
        Engine::Ref<StepsDetector> steps;
        Engine::Ref<Core::Tooltips::TooltipActivator> tooltipActivator;
    };

    MainCharacterController();
    // A copy keeps the template settings and starts unbound, with fresh values.
    MainCharacterController(const MainCharacterController& other);

    // Every joystick record it handled, passed on unchanged.
    Engine::Event<const InputData&> InputHandled;
    Engine::Event<const InputData&>& JoystickInput() override { return InputHandled; }
    // The tips bonus as a fraction.
    float TipsBonusPercent = 0;
    ModifiableValue IncomeFactor{1};
    bool Initialized = false;

    // Speed over the smoothed deflection: (0, 0), (0.25, 2.5), (0.5, 5), (1, 10), easing in and out.
    static Engine::AnimationCurve DefaultMovementEase();

    const Companions& GetCompanions() const { return _companions; }
    void SetCompanions(Companions companions) { _companions = std::move(companions); }
    void SetMovementEase(Engine::AnimationCurve curve) { _movementEase = std::move(curve); }

    void Init(Stick* stick);
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);

    // The current skin's tuning; 0 without a skin controller.
    float RotationSpeed() const;
    float MovementSpeedLerp() const;
    float SpeedMultiplier() const;

    float Magnitude() const { return _magnitude; }
    // Changes under 0.001 are ignored; others go to the animator's speed.
    void SetMagnitude(float magnitude);
    // The world camera: the first UI camera drawing layer 7, found on first use and kept.
    Engine::Camera* Camera();
    float Speed() const { return _speed.Value(); }
    const ModifiableValue& SpeedValue() const { return _speed; }
    // The body's position.
    glm::vec3 Position() const;
    bool IsMoving() const override { return Speed() > 0.1f; }
    const glm::vec3& MovementVector() const { return _movementVector; }

    // The base work speed (0 before Init, then 1) raised by the repair-speed bonus share of it.
    float WorkSpeed() const override;
    void OnJobStarted(BaseJobActor* job) override;
    void OnJobFinished(BaseJobActor* job) override;
    bool IsHoldingRightType(CarriableType type) const;

    // The first five replace the previous bonus; modifiers accumulate.
    void IncreaseTransferedProductsAmount(float amount);
    void IncreasesTipRevenuePercent(float fraction) { TipsBonusPercent = fraction; }
    void IncreasesRepairSpeedPercent(float fraction) { _workBonusSpeed = fraction; }
    void IncreasesCollectionRadiusPercent(float fraction);
    void IncreasesRepairRadiusPercent(float fraction);
    void IncreaseMovementSpeed(std::shared_ptr<BaseStatModifier> modifier) { _speed.AddModifier(std::move(modifier)); }
    void DecreaseMovementSpeed(const std::shared_ptr<BaseStatModifier>& modifier) { _speed.RemoveModifier(modifier); }
    void IncreaseIncomeFactor(std::shared_ptr<BaseStatModifier> modifier) { IncomeFactor.AddModifier(std::move(modifier)); }
    void DecreaseIncomeFactor(const std::shared_ptr<BaseStatModifier>& modifier) { IncomeFactor.RemoveModifier(modifier); }

    // With a joystick bound: locks those states on it and stops the character's intent to move.
    void LockInput(std::vector<InputState> states);
    void UnlockInput();

    // Frame and fixed steps, driven by MainCharacterSystem; nothing before Init.
    void ManualUpdate(float dt);
    void ManualFixedUpdate(float dt);

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: _collider, _rigidbody, _movementEase, _collectorController, _skinController,
    // _carryController, _animatorController, _vehicleController, _collectedTriggerDetector,
    // _repairTriggerDetector, _stepsDetector, _tooltipActivator.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void OnInputHandled(const InputData& input);
    glm::vec3 CameraRelative(const glm::vec2& touch);
    void OnSkinChanged();
    void OnCarryControllerStateChanged(bool carrying);
    float VehicleSpeedBonus() const;

    Companions _companions;
    Engine::AnimationCurve _movementEase = DefaultMovementEase();
    Engine::Ref<Stick> _stickController;
    float _magnitude = 0;
    ModifiableValue _speed{0};
    glm::vec3 _movementVector{0, 0, 0};
    float _workSpeed = 0;
    float _workBonusSpeed = 0;
    Engine::Ref<Engine::Camera> _camera;
    glm::mat4 _cameraMatrix{1};
    glm::vec3 _cameraRotation{0, 0, 0};
    Engine::ScopedSubscription _stickSubscription;
    Engine::ScopedSubscription _carrySubscription;
    Engine::ScopedSubscription _skinSubscription;
};

}  // namespace Geartide
