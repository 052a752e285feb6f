/*
 * Puts the player on a vehicle or back on foot. SetVehicle stores the speed bonus, and Apply
 * passes the type on to the particles, the models and the animator. The bonus is only kept here;
 * MainCharacterController reads it when it works out the speed.
 */
#include "Scripts/Core/Character/CharacterVehicleController.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Character/CharacterAnimatorController.h"
#include "Scripts/Core/Character/CharacterMovementVfx.h"
#include "World/IWorld.h"

namespace Geartide {

// The numbers are values of an animator parameter that CharacterPreview sets as well, so they must
// stay in step with the animator controllers.
int CharacterVehicleController::VehicleIndex(VehicleType type) {
    switch (type) {
        case VehicleType::RollerSkates: return 0;
        case VehicleType::Scooter: return 1;
        case VehicleType::Skateboard: return 2;
        case VehicleType::Unicycle: return 3;
        case VehicleType::DinoToy: return 4;
        default: return -1;
    }
}

void CharacterVehicleController::SetVehicle(VehicleType type, float speedBonus) {
    // Per cent to fraction: 20 becomes 0.2. The 0 sent at the end of a ride clears the bonus.
    MoveSpeedBonus = speedBonus * 0.01f;
    Apply(type);
}

void CharacterVehicleController::Apply(VehicleType type) {
    const int index = VehicleIndex(type);
    // None has index -1, so it counts as no vehicle.
    HasVehicle = index >= 0;
    // Not awaited, so the model and the animation change without waiting for the trail to load.
    if (auto* vfx = _characterMovementVfx.Get()) vfx->ChangeState(HasVehicle, type).Forget();
    // A kind without animations still shows its model when the template has one.
    for (auto& [key, view] : _views)
        if (auto* object = view.Get()) object->SetActive(key == type);
    if (auto* animator = _animatorController.Get()) animator->SetVehicle(index);
}

Engine::Task<void> CharacterVehicleController::OnInit(Brannock::IWorld& world) {
    for (auto& [key, view] : _views)
        if (auto* object = view.Get()) object->SetActive(false);
    // Not awaited either: ChangeState can fetch the effects config itself if a vehicle is taken
    // before it arrives.
    if (auto* vfx = _characterMovementVfx.Get()) world.AddActor(vfx).Forget();
    return {};
}

void CharacterVehicleController::Dispose() {
    if (auto* vfx = _characterMovementVfx.Get(); vfx && World) World->RemoveActor(vfx);
    SceneActor::Dispose();
}

void CharacterVehicleController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animatorController", _animatorController);
    reader.ReadRef(fields, "_characterMovementVfx", _characterMovementVfx);
    if (auto views = fields.find("_views"); views != fields.end() && views->is_array()) {
        for (const auto& entry : *views) {
            View view{VehicleType::None, {}};
            // An entry without a readable key is skipped; one without an object stays in the list,
            // and the loops over the views pass it by.
            if (!reader.Read(entry, "Key", view.first)) continue;
            reader.ReadRef(entry, "Value", view.second);
            _views.push_back(std::move(view));
        }
    }
}

void CharacterVehicleController::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_animatorController, _characterMovementVfx);
    for (auto& view : _views) map.Remap(view.second);
}

}  // namespace Geartide
