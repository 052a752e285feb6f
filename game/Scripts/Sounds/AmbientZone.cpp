/*
 * Turns the player's entering and leaving of a trigger into starting and stopping one ambience,
 * with a flag that keeps the two calls paired.
 */
#include "Scripts/Sounds/AmbientZone.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Brannock::UI::Sounds {

void AmbientZone::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag(PlayerTag) || _playerInside) return;
    _playerInside = true;
    // Loops with a one-second fade-in; the last false asks for ambience that is already playing
    // not to be stopped.
    Extensions::AudiClipExtensions::PlayAmbient(_soundName, true, FadeSeconds, false);
}

void AmbientZone::OnTriggerExit(Engine::Collider& other) {
    if (!other.CompareTag(PlayerTag) || !_playerInside) return;
    _playerInside = false;
    Extensions::AudiClipExtensions::StopAmbient(_soundName);
}

void AmbientZone::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "_soundName", _soundName);
}

}  // namespace Brannock::UI::Sounds
