#pragma once

#include <memory>
#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Scripts/Configs/Vehicles/VehicleType.h"
#include "World/SceneActor.h"

namespace Geartide {

namespace Configs {
class CoreVfxConfig;
}

// The particles under the character: the walking dust while on foot; on a vehicle, a burst as it
// is taken and the vehicle's own trail from the core effects config. A vehicle without a trail in
// the config shows the burst and no trail.
class CharacterMovementVfx : public Brannock::SceneActor {
    ENGINE_COMPONENT(CharacterMovementVfx)

public:
    static constexpr const char* BurstEffect = "CharacterUpgradeVfx";

    CharacterMovementVfx() = default;
    CharacterMovementVfx(const CharacterMovementVfx& other) : IActor(other), SceneActor(other), _moveVfx(other._moveVfx) {}
    ~CharacterMovementVfx() override;

    Engine::ParticleSystem* MoveVfx() const { return _moveVfx.Get(); }
    void SetMoveVfx(Engine::ParticleSystem* dust) { _moveVfx = dust; }
    // The vehicle's trail now shown; null on foot or while it loads.
    Engine::ParticleSystem* CurrentMoveVfx() const { return _currentMoveVfx.Get(); }

    // The dust shows exactly when there is no vehicle. Of overlapping calls the last one started
    // decides what shows: an earlier one whose load ends later gives its trail back unseen.
    Engine::Task<void> ChangeState(bool hasVehicle, VehicleType type);

    // Awaits the core effects config.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    // Gives back the config and the current trail.
    void Dispose() override;

    // Fields: _moveVfx (the dust's particle system).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void ReleaseCurrentVfx();

    Engine::Ref<Engine::ParticleSystem> _moveVfx;
    Engine::Ref<Engine::ParticleSystem> _currentMoveVfx;
    std::optional<Engine::RemoteContent::AssetReference> _currentVfxReference;
    std::shared_ptr<Configs::CoreVfxConfig> _config;
    // Counts the calls of ChangeState, so that a load that ends late knows it was overtaken.
    unsigned _changes = 0;
};

}  // namespace Geartide
