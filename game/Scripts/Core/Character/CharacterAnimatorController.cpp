/*
 * Stores the character's speed, vehicle, carrying and repair values and copies them into the
 * animators. Each setter stores first and then writes to whichever animators exist, so values set
 * before a model is there are not lost. When the skin changes, ApplyModel takes the new animator
 * and replays the stored values through the same setters.
 */
#include "Scripts/Core/Character/CharacterAnimatorController.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Character/CharacterSkinController.h"

namespace Geartide {

void CharacterAnimatorController::ChangeMoveSpeed(float speed) {
    _speed = speed;
    if (auto* a = _characterAnimator.Get()) a->SetFloat(SpeedHash, speed);
    if (auto* a = _vehicleAnimator.Get()) a->SetFloat(SpeedHash, speed);
}

void CharacterAnimatorController::SetVehicle(int32_t index) {
    _vehicleIndex = index;
    if (auto* a = _characterAnimator.Get()) a->SetInteger(VehicleIndexHash, index);
    if (auto* a = _vehicleAnimator.Get()) a->SetInteger(VehicleIndexHash, index);
}

void CharacterAnimatorController::SetIsCarrying(bool carrying) {
    _isCarrying = carrying;
    // Goes to the character's animator alone; the vehicle animator receives just speed and index.
    if (auto* a = _characterAnimator.Get()) a->SetBool(IsCarryingHash, carrying);
}

void CharacterAnimatorController::SwitchRepair(bool repair) {
    _isRepair = repair;
    if (auto* a = _characterAnimator.Get()) a->SetBool(RepairHash, repair);
}

Engine::Task<void> CharacterAnimatorController::OnInit(Brannock::IWorld& world) {
    (void)world;
    // The callback captures this, so the subscription is kept in _skinChanged and must end with
    // Dispose.
    if (auto* skin = _skinController.Get()) _skinChanged = skin->SkinChanged.Subscribe([this] { ApplyModel(); });
    // Covers a skin that is already in place, for which no further event need come.
    ApplyModel();
    return {};
}

void CharacterAnimatorController::ApplyModel() {
    CharacterSkinController* skin = _skinController.Get();
    Engine::Animator* animator = skin ? skin->GetSkinAnimator() : nullptr;
    // Assigned even when null, so the setters stop writing to the previous model.
    _characterAnimator = animator;
    if (!animator) return;
    // The controller goes in before the values, because the parameters belong to it.
    animator->SetRuntimeAnimatorController(skin->GetAnimatorController());
    if (auto* randomizer = _clipRandomizer.Get()) randomizer->SetAnimator(animator);
    ChangeMoveSpeed(_speed);
    SetVehicle(_vehicleIndex);
    SetIsCarrying(_isCarrying);
    SwitchRepair(_isRepair);
    // Set directly so a new model starts with flags that match the stored values: index 2 while
    // carrying makes both true, index 0 without a load only the first, and -1 neither.
    animator->SetBool(IsInVehicleHash, _vehicleIndex >= 0);
    animator->SetBool(IsCarryOnVehicleHash, _vehicleIndex >= 0 && _isCarrying);
}

void CharacterAnimatorController::Dispose() {
    _skinChanged.Reset();
    SceneActor::Dispose();
}

void CharacterAnimatorController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_vehicleAnimator", _vehicleAnimator);
    reader.ReadRef(fields, "_clipRandomizer", _clipRandomizer);
    reader.ReadRef(fields, "_skinController", _skinController);
}

void CharacterAnimatorController::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_vehicleAnimator, _clipRandomizer, _skinController);
}

}  // namespace Geartide
