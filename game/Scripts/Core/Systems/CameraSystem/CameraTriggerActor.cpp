/*
 * Turns contacts with the player character into one pushed camera: entering creates it and hands
 * it to the world, while leaving, disabling and destroying all go through the same drop.
 */
#include "Scripts/Core/Systems/CameraSystem/CameraTriggerActor.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Systems/CameraSystem/IMainCharacter.h"
#include "World/IWorld.h"

namespace Geartide::Core::Systems::CameraSystem {

namespace {

IMainCharacter* CharacterOf(Engine::Collider& collider) {
    return collider.GetSceneObject()->GetComponent<IMainCharacter>();
}

}  // namespace

CameraTriggerActor::~CameraTriggerActor() = default;

void CameraTriggerActor::OnTriggerEnter(Engine::Collider& other) {
    // A camera already pushed stays as it is, so a further contact does not stack a second one.
    if (_actor || !World) return;
    IMainCharacter* character = CharacterOf(other);
    if (!character) return;
    // The character interface is not itself a component, so the cast may give null; the collider's
    // transform is followed then.
    auto* component = dynamic_cast<Engine::Component*>(character);
    _actor = std::make_unique<CameraActor>(_cameraType, component ? component->GetTransform() : other.GetTransform());
    World->AddActor(_actor.get()).Forget();
}

void CameraTriggerActor::OnTriggerExit(Engine::Collider& other) {
    if (_actor && CharacterOf(other)) DropCamera();
}

void CameraTriggerActor::OnDisable() { DropCamera(); }

void CameraTriggerActor::OnDestroy() { DropCamera(); }

void CameraTriggerActor::DropCamera() {
    if (!_actor) return;
    // The world was handed only a raw pointer, so the camera is disposed before its owner frees
    // it.
    _actor->Dispose();
    _actor.reset();
}

void CameraTriggerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Brannock::SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_cameraType", _cameraType);
}

}  // namespace Geartide::Core::Systems::CameraSystem
