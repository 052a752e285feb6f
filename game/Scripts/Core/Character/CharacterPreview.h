#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Configs/Vehicles/VehicleType.h"

namespace Geartide {

// Shows the player's current skin, riding one of the vehicles, on a screen (the speed-up popup).
class CharacterPreview : public Engine::Behaviour {
    ENGINE_COMPONENT(CharacterPreview)

public:
    struct Data {
        Engine::Ref<Engine::SceneObject> view;
        // Names of the states played on the model's and on the vehicle's animator.
        std::string characterClip;
        std::string vehicleClip;
    };

    CharacterPreview() = default;
    // A copy starts without a model.
    CharacterPreview(const CharacterPreview& other)
        : Behaviour(other), _vehicleAnimator(other._vehicleAnimator), _skinMaterial(other._skinMaterial),
          _vehiclesData(other._vehiclesData) {}

    // Loads the current skin's model under the preview, in place of the previous one, and gives it
    // the skin's animator controller. Fails when the skin and load services are not running.
    Engine::Task<void> SetSkin();
    // Shows the vehicle of the type and hides the others, then plays the entry's states from their
    // start. A type without an entry only hides every vehicle.
    void PlayVehicle(VehicleType type);

    void SetVehicleAnimator(Engine::Animator* animator) { _vehicleAnimator = animator; }
    void SetVehiclesData(std::vector<std::pair<VehicleType, Data>> data) { _vehiclesData = std::move(data); }

    Engine::SceneObject* SkinView() const { return _skinView.Get(); }
    Engine::Animator* SkinAnimator() const { return _skinAnimator.Get(); }

    // Fields: _vehicleAnimator, _skinMaterial (a material path), _vehiclesData ({Key: vehicle type,
    // Value: {View, CharacterClip, VehicleClip}} entries).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Engine::Animator> _vehicleAnimator;
    std::shared_ptr<Engine::Material> _skinMaterial;
    std::vector<std::pair<VehicleType, Data>> _vehiclesData;
    Engine::Ref<Engine::SceneObject> _skinView;
    Engine::Ref<Engine::Animator> _skinAnimator;
};

}  // namespace Geartide
