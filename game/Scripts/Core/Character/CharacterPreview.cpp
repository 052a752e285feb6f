/*
 * Builds a separate view of the player's skin together with a choice of vehicles. SetSkin loads
 * the model and stores its animator, which PlayVehicle then drives, so the rider moves only if
 * SetSkin has finished first. Called earlier, PlayVehicle still switches the vehicle views and
 * plays the vehicle's own state.
 */
#include "Scripts/Core/Character/CharacterPreview.h"

#include <stdexcept>

#include "Engine/Rendering/MaterialField.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Character/CharacterAnimatorController.h"
#include "Scripts/Core/Character/CharacterVehicleController.h"
#include "Scripts/Core/Character/SkinModelLoading.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinService.h"

namespace Geartide {

Engine::Task<void> CharacterPreview::SetSkin() {
    auto* skins = Tools::Services::Get<SkinService>();
    auto* loads = Tools::Services::Get<LoadService>();
    if (!skins || !loads) throw std::runtime_error("CharacterPreview: the skin and load services are not running");
    Engine::SceneObject* model = co_await LoadSkinModel(*skins, *loads, *GetSceneObject(), _skinView, _skinMaterial);
    // Without a model the animator stored earlier stays as it is.
    if (!model) co_return;
    _skinAnimator = model->GetComponentInChildren<Engine::Animator>(true);
    if (auto* animator = _skinAnimator.Get()) animator->SetRuntimeAnimatorController(SkinAnimatorController(*skins));
}

void CharacterPreview::PlayVehicle(VehicleType type) {
    const Data* playing = nullptr;
    // Runs through the whole list without stopping at a match, because the other views must be
    // hidden. If a type is listed twice, both views show and the later entry's clips play.
    for (const auto& [key, data] : _vehiclesData) {
        if (auto* view = data.view.Get()) view->SetActive(key == type);
        if (key == type) playing = &data;
    }
    if (!playing) return;
    // An empty clip name leaves the rider's index and state alone. For a Scooter with a clip the
    // index becomes 1 first, and then the clip starts.
    if (auto* animator = _skinAnimator.Get(); animator && !playing->characterClip.empty()) {
        // The rider's controller leaves its ride states when it holds no vehicle.
        animator->SetInteger(CharacterAnimatorController::VehicleIndexHash, CharacterVehicleController::VehicleIndex(type));
        animator->Play(playing->characterClip, -1, 0);
    }
    if (auto* animator = _vehicleAnimator.Get(); animator && !playing->vehicleClip.empty())
        animator->Play(playing->vehicleClip, -1, 0);
}

void CharacterPreview::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_vehicleAnimator", _vehicleAnimator);
    Engine::ReadMaterialField(fields, "_skinMaterial", reader, _skinMaterial);
    if (auto entries = fields.find("_vehiclesData"); entries != fields.end() && entries->is_array()) {
        for (const auto& entry : *entries) {
            std::pair<VehicleType, Data> item{VehicleType::None, {}};
            // An entry without a readable key is dropped. One without a value is kept with no view
            // and empty clips, which PlayVehicle passes over.
            if (!reader.Read(entry, "Key", item.first)) continue;
            if (auto value = entry.find("Value"); value != entry.end() && value->is_object()) {
                reader.ReadRef(*value, "View", item.second.view);
                reader.Read(*value, "CharacterClip", item.second.characterClip);
                reader.Read(*value, "VehicleClip", item.second.vehicleClip);
            }
            _vehiclesData.push_back(std::move(item));
        }
    }
}

void CharacterPreview::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_vehicleAnimator);
    // The skin's model and animator are not listed, since SetSkin finds them at run time.
    for (auto& [key, data] : _vehiclesData) map.Remap(data.view);
}

}  // namespace Geartide
