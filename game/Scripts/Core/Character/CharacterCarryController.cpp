/*
 * Keeps the player's stack attached while the character's model is swapped. Two events of the skin
 * controller drive this: the request moves the stack onto the holder, and the finished change
 * passes the new model's animator to the base class. OnInit makes both subscriptions, so it has to
 * run before the first skin load for that load to be followed.
 */
#include "Scripts/Core/Character/CharacterCarryController.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/CharacterSkinController.h"
#include "Scripts/Core/Character/MainCharacterController.h"

namespace Geartide {

// A function-local static gives one event for all carry controllers, built at the first call, so a
// listener needs no instance.
Engine::Event<>& CharacterCarryController::ObjectGrabbed() {
    static Engine::Event<> grabbed;
    return grabbed;
}

void CharacterCarryController::SetMainCharacterController(MainCharacterController* character) {
    _mainCharacterController = character;
}

bool CharacterCarryController::CanStartProgress() const {
    const MainCharacterController* character = _mainCharacterController.Get();
    // A speed of exactly 0.1 still counts as standing; without a character the answer is no.
    return character && character->Speed() <= 0.1f;
}

void CharacterCarryController::Add(CarriableObjectActor* item) {
    BaseCarryController::Add(item);
    ObjectGrabbed().Raise();
}

void CharacterCarryController::OnInit() {
    CharacterSkinController* skin = _skinController.Get();
    if (!skin) return;
    // Kept in a member because the handler captures this.
    _skinChangeRequested = skin->SkinChangeRequested.Subscribe([this] { OnSkinChangeRequested(); });
    _skinChanged = skin->SkinChanged.Subscribe([this] { OnSkinChanged(); });
}

// The stack waits on the holder, where the old bone was, while the old model goes.
void CharacterCarryController::OnSkinChangeRequested() {
    Engine::SceneObject* container = Container();
    Engine::SceneObject* holder = _tempContainer.Get();
    if (!container || !holder) return;
    // Reads the old container's place before SetContainer replaces it; only the position is taken
    // over, not the rotation.
    holder->GetTransform()->SetPosition(container->GetTransform()->Position());
    SetContainer(holder);
}

void CharacterCarryController::OnSkinChanged() {
    CharacterSkinController* skin = _skinController.Get();
    if (!skin) return;
    SetupAnimator(skin->GetSkinAnimator(), skin->GetAnimatorController());
}

void CharacterCarryController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseCarryController::ReadFields(fields, reader);
    reader.ReadRef(fields, "_tempContainer", _tempContainer);
    reader.ReadRef(fields, "_skinController", _skinController);
    reader.ReadRef(fields, "_mainCharacterController", _mainCharacterController);
}

void CharacterCarryController::RemapReferences(const Engine::ReferenceMap& map) {
    BaseCarryController::RemapReferences(map);
    map.Remap(_tempContainer, _skinController, _mainCharacterController);
}

}  // namespace Geartide
