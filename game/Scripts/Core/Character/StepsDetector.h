#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Core/Character/StepsZone.h"

namespace Geartide {

class MainCharacterController;
class CharacterVehicleController;

// The footsteps of the player character: a step every StepReload units of speed × time while it
// walks, with a sound of the floor zone it entered first among those it still stands in.
class StepsDetector : public Engine::Behaviour, public Engine::ITriggerHandler {
    ENGINE_COMPONENT(StepsDetector)

public:
    // One floor's sound ids, picked from at random.
    struct StepsSet {
        std::vector<int32_t> soundsNames;
    };
    using Set = std::pair<StepType, StepsSet>;

    static constexpr float StepReload = 3.0f;

    StepsDetector() = default;
    // A copy starts outside every zone.
    StepsDetector(const StepsDetector& other)
        : Behaviour(other), ITriggerHandler(other), _characterController(other._characterController),
          _vehicleController(other._vehicleController), _sets(other._sets), _defaultSet(other._defaultSet) {}

    void SetCharacter(MainCharacterController* character);
    void SetVehicleController(CharacterVehicleController* vehicle);
    void SetSets(std::vector<Set> sets, StepType defaultSet) {
        _sets = std::move(sets);
        _defaultSet = defaultSet;
    }
    // The floor a step sounds of now.
    StepType CurrentStepType() const;

    // From the character's frame update.
    void ManualUpdate(float dt);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Fields: _characterController, _vehicleController, _defaultSet (a number),
    // _sets ([{ Key: step type number, Value: { _soundsNames: [ids] } }]).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Step();

    Engine::Ref<MainCharacterController> _characterController;
    Engine::Ref<CharacterVehicleController> _vehicleController;
    std::vector<Set> _sets;
    StepType _defaultSet = StepType::Concrete;
    std::vector<Engine::Ref<StepsZone>> _stepsZones;
    float _timeToStep = 0;
};

}  // namespace Geartide
