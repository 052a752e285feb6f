#pragma once

#include <cstdint>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Character/CharacterSkinController.h"
#include "Scripts/Extensions/ClipRandomizer.h"
#include "World/SceneActor.h"

namespace Geartide {

// Keeps the animator parameters of the current model, and of the vehicle models, in step with the
// character's movement, vehicle, carrying and repairing; a new model gets the stored values.
class CharacterAnimatorController : public Brannock::SceneActor {
    ENGINE_COMPONENT(CharacterAnimatorController)

public:
    CharacterAnimatorController() = default;
    // A copy starts unsubscribed, with the construction values.
    CharacterAnimatorController(const CharacterAnimatorController& other)
        : IActor(other), SceneActor(other), _vehicleAnimator(other._vehicleAnimator),
          _clipRandomizer(other._clipRandomizer), _skinController(other._skinController) {}

    static inline const int SpeedHash = Engine::Animator::StringToHash("Speed");
    static inline const int VehicleIndexHash = Engine::Animator::StringToHash("VehicleIndex");
    static inline const int IsCarryingHash = Engine::Animator::StringToHash("IsCarrying");
    static inline const int RepairHash = Engine::Animator::StringToHash("Repair");
    static inline const int IsInVehicleHash = Engine::Animator::StringToHash("IsInVehicle");
    static inline const int IsCarryOnVehicleHash = Engine::Animator::StringToHash("IsCarryOnVehicle");

    void SetSkinController(CharacterSkinController* skin) { _skinController = skin; }
    void SetVehicleAnimator(Engine::Animator* animator) { _vehicleAnimator = animator; }
    Engine::Animator* CharacterAnimator() const { return _characterAnimator.Get(); }
    Engine::Animator* VehicleAnimator() const { return _vehicleAnimator.Get(); }

    // The smoothed joystick deflection (0..1), on both animators.
    void ChangeMoveSpeed(float speed);
    // -1 for none; on both animators.
    void SetVehicle(int32_t index);
    void SetIsCarrying(bool carrying);
    void SwitchRepair(bool repair);

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: _vehicleAnimator, _clipRandomizer, _skinController.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void ApplyModel();

    Engine::Ref<Engine::Animator> _vehicleAnimator;
    Engine::Ref<Utility::ClipRandomizer> _clipRandomizer;
    Engine::Ref<CharacterSkinController> _skinController;
    Engine::Ref<Engine::Animator> _characterAnimator;
    float _speed = 0;
    int32_t _vehicleIndex = -1;
    bool _isCarrying = false;
    bool _isRepair = false;
    Engine::ScopedSubscription _skinChanged;
};

}  // namespace Geartide
