/*
 * Tracks which player occupies a marker through its triggers' enter and exit events. One character
 * is held at a time: an accepted entry closes the gate, and the player's exit or a hide opens it
 * again. Hiding also records where the character stood, and the next entry compares against that
 * point.
 */
#include "Scripts/Core/Markers/Purchasable/CharacterRelatedMarkerActor.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Character/MainCharacterController.h"

namespace Geartide {
namespace {
bool SamePoint(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    // Compares the squared length, so points closer than 0.00001 units count as the same.
    return glm::dot(d, d) < 1e-10f;
}
}  // namespace

bool CharacterRelatedMarkerActor::IsActiveInteraction() const {
    const MainCharacterController* character = _character.Get();
    return character && !character->IsMoving();
}

Engine::Task<void> CharacterRelatedMarkerActor::OnInit(Brannock::IWorld& world) {
    _detectorSubscriptions = ListenToTriggers([this](Engine::SceneObject* o) { OnDetectorEnter(o); },
                                              [this](Engine::SceneObject* o) { OnDetectorExit(o); });
    co_await MarkerActor::OnInit(world);
}

void CharacterRelatedMarkerActor::OnDetectorEnter(Engine::SceneObject* entered) {
    if (MainCharacterController* character = _character.Get();
        character && _isEnterAllowed && SamePoint(character->Position(), _prevPlayerPosition)) {
        // The one who stood here while the marker hid and showed again.
        _character.Reset();
        // Closed although nobody is held, so further entries are ignored until an exit or another
        // hide.
        _isEnterAllowed = false;
        return;
    }
    if (!_isEnterAllowed || !entered) return;
    if (auto* character = entered->GetComponent<MainCharacterController>()) {
        _character = character;
        _isEnterAllowed = false;
    }
}

void CharacterRelatedMarkerActor::OnDetectorExit(Engine::SceneObject* left) {
    if (!left || !left->GetComponent<MainCharacterController>()) return;
    _character.Reset();
    _isEnterAllowed = true;
    // FarPoint matches no ordinary position, because the squared distance to it overflows to
    // infinity.
    _prevPlayerPosition = FarPoint;
}

Engine::Task<void> CharacterRelatedMarkerActor::HideAnimated() {
    const MainCharacterController* character = _character.Get();
    _prevPlayerPosition = character ? character->Position() : FarPoint;
    _isEnterAllowed = true;
    co_await MarkerActor::HideAnimated();
}

}  // namespace Geartide
