/*
 * Turns the character's movement into footstep sounds. Each frame update runs down a countdown by
 * speed × time, and when it is spent a sound of the current floor is played attached to this
 * object's transform. The trigger callbacks maintain the list of zones that decides the floor,
 * with the default set used when the list gives none.
 */
#include "Scripts/Core/Character/StepsDetector.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Character/CharacterVehicleController.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Geartide {

void StepsDetector::SetCharacter(MainCharacterController* character) { _characterController = character; }

void StepsDetector::SetVehicleController(CharacterVehicleController* vehicle) { _vehicleController = vehicle; }

StepType StepsDetector::CurrentStepType() const {
    // Zones are in order of entry, so the oldest live one wins: entering Carpet and then Lobby
    // keeps Carpet until its exit. Empty references are passed over.
    for (const auto& zone : _stepsZones)
        if (const StepsZone* z = zone.Get()) return z->GetStepType();
    return _defaultSet;
}

void StepsDetector::ManualUpdate(float dt) {
    const MainCharacterController* character = _characterController.Get();
    // Standing still, or riding as checked next, freezes the countdown, which later resumes from
    // the same value.
    if (!character || character->Speed() <= 0.1f) return;
    if (const auto* vehicle = _vehicleController.Get(); vehicle && vehicle->HasVehicle) return;
    // At speed 5 and dt 0.02 this takes off 0.1, so a full reload of 3 lasts about 30 updates, or
    // 0.6 seconds. The initial 0 makes the first walking update sound a step at once.
    _timeToStep -= character->Speed() * dt;
    if (_timeToStep > 0) return;
    Step();
    // Set afresh, not added to, so overshoot is dropped and a long frame gives one step at most.
    // It restarts even when Step found nothing to play.
    _timeToStep = StepReload;
}

void StepsDetector::Step() {
    const StepType type = CurrentStepType();
    auto set = std::find_if(_sets.begin(), _sets.end(), [type](const Set& s) { return s.first == type; });
    // A floor with no set, or with an empty one, is silent; this also keeps the random pick below
    // from indexing an empty list.
    if (set == _sets.end() || set->second.soundsNames.empty()) return;
    const auto& sounds = set->second.soundsNames;
    const int32_t sound = sounds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())))];
    Extensions::AudiClipExtensions::PlaySoundAttached(sound, GetTransform());
}

void StepsDetector::OnTriggerEnter(Engine::Collider& other) {
    StepsZone* zone = other.GetSceneObject()->GetComponent<StepsZone>();
    if (!zone) return;
    // A repeated enter keeps the zone's original place in the order.
    if (std::any_of(_stepsZones.begin(), _stepsZones.end(), [zone](const auto& z) { return z.Get() == zone; })) return;
    _stepsZones.emplace_back(zone);
}

void StepsDetector::OnTriggerExit(Engine::Collider& other) {
    StepsZone* zone = other.GetSceneObject()->GetComponent<StepsZone>();
    // Empty references are swept out here too. If the other object has no StepsZone, `zone` is
    // null and only those go.
    std::erase_if(_stepsZones, [zone](const auto& z) { return !z || z.Get() == zone; });
}

void StepsDetector::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_characterController", _characterController);
    reader.ReadRef(fields, "_vehicleController", _vehicleController);
    reader.Read(fields, "_defaultSet", _defaultSet);
    if (auto sets = fields.find("_sets"); sets != fields.end() && sets->is_array()) {
        for (const auto& entry : *sets) {
            Set set{StepType::Concrete, {}};
            // An entry whose Key can't be read is dropped, while one without a Value is still
            // added and stays silent.
            if (!reader.Read(entry, "Key", set.first)) continue;
            if (auto value = entry.find("Value"); value != entry.end()) reader.Read(*value, "_soundsNames", set.second.soundsNames);
            _sets.push_back(std::move(set));
        }
    }
}

void StepsDetector::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_characterController, _vehicleController);
}

}  // namespace Geartide
