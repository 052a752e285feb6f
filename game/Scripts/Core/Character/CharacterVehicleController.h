#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Character/CharacterAnimatorController.h"
#include "Scripts/Core/Character/CharacterMovementVfx.h"
#include "Scripts/Core/Character/IVehicleOwner.h"
#include "World/SceneActor.h"

namespace Geartide {

// The player's side of the temporary vehicles: shows the vehicle's model, sets its animation index
// and holds its speed bonus.
class CharacterVehicleController : public Brannock::SceneActor, public IVehicleOwner {
    ENGINE_COMPONENT(CharacterVehicleController)

public:
    using View = std::pair<VehicleType, Engine::Ref<Engine::SceneObject>>;

    CharacterVehicleController() = default;
    CharacterVehicleController(const CharacterVehicleController& other)
        : IActor(other), SceneActor(other), IVehicleOwner(other), _animatorController(other._animatorController),
          _views(other._views), _characterMovementVfx(other._characterMovementVfx) {}

    // The fraction the vehicle adds to the speed (0.2 for 20 per cent).
    float MoveSpeedBonus = 0;
    // Riding a vehicle the animations know.
    bool HasVehicle = false;

    // The animator's vehicle index of a type, -1 for those it has no animation of.
    static int VehicleIndex(VehicleType type);

    void SetAnimatorController(CharacterAnimatorController* animator) { _animatorController = animator; }
    void SetMovementVfx(CharacterMovementVfx* vfx) { _characterMovementVfx = vfx; }
    void SetViews(std::vector<View> views) { _views = std::move(views); }

    void SetVehicle(VehicleType type, float speedBonus) override;

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: _animatorController, _characterMovementVfx, _views ([{ Key: vehicle type number, Value: object }]).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Apply(VehicleType type);

    Engine::Ref<CharacterAnimatorController> _animatorController;
    std::vector<View> _views;
    Engine::Ref<CharacterMovementVfx> _characterMovementVfx;
};

}  // namespace Geartide
