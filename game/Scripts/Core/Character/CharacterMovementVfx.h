#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Scripts/Configs/Vehicles/VehicleType.h"
#include "World/SceneActor.h"

namespace Geartide {

// The particles under the character: the walking dust while on foot.
class CharacterMovementVfx : public Brannock::SceneActor {
    ENGINE_COMPONENT(CharacterMovementVfx)

public:
    CharacterMovementVfx() = default;
    CharacterMovementVfx(const CharacterMovementVfx& other) : IActor(other), SceneActor(other), _moveVfx(other._moveVfx) {}

    Engine::ParticleSystem* MoveVfx() const { return _moveVfx.Get(); }
    void SetMoveVfx(Engine::ParticleSystem* dust) { _moveVfx = dust; }

    // The dust shows exactly when there is no vehicle.
    Engine::Task<void> ChangeState(bool hasVehicle, VehicleType type);

    // Fields: _moveVfx (the dust's particle system).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Engine::ParticleSystem> _moveVfx;
};

}  // namespace Geartide
