/*
 * Links a pooled object to its virtual camera and enables that camera's priority when the object
 * is handed out. The reference is read from the template and remapped for copies.
 */
#include "Scripts/Core/Systems/CameraSystem/CameraActorComponent.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide::Core::Systems::CameraSystem {

void CameraActorComponent::OnReceived() {
    if (Engine::VirtualCamera* camera = _camera.Get()) camera->SetPriorityEnabled(true);
}

void CameraActorComponent::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Engine::Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_camera", _camera);
}

void CameraActorComponent::RemapReferences(const Engine::ReferenceMap& map) {
    Engine::Behaviour::RemapReferences(map);
    // A copied component still refers to the source's camera until this redirects it.
    map.Remap(_camera);
}

}  // namespace Geartide::Core::Systems::CameraSystem
