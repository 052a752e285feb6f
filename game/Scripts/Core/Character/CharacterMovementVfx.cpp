#include "Scripts/Core/Character/CharacterMovementVfx.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

Engine::Task<void> CharacterMovementVfx::ChangeState(bool hasVehicle, VehicleType type) {
    (void)type;
    if (Engine::ParticleSystem* dust = _moveVfx.Get()) dust->GetSceneObject()->SetActive(!hasVehicle);
    co_return;
}

void CharacterMovementVfx::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_moveVfx", _moveVfx);
}

void CharacterMovementVfx::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_moveVfx);
}

}  // namespace Geartide
