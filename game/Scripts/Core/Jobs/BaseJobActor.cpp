/*
 * Keeps the sound handle and the stopped flag of a work place; interaction raises the flag and
 * Clear lowers it.
 */
#include "Scripts/Core/Jobs/BaseJobActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Geartide {

void BaseJobActor::StartSound() {
    // A handle that still holds a play blocks a second one, so repeated calls do not stack loops.
    if (_sound || _actionSoundName == 0) return;
    _sound = Extensions::AudiClipExtensions::PlaySound(_actionSoundName, true);
}

void BaseJobActor::StopSound() { _sound.Stop(false); }

void BaseJobActor::OnInteractionStopped() { IsStopped = true; }

void BaseJobActor::Clear() {
    IsStopped = false;
    JobActor::Clear();
}

void BaseJobActor::Dispose() {
    // The sound loops, so it is stopped here before the base is disposed.
    StopSound();
    JobActor::Dispose();
}

void BaseJobActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    JobActor::ReadFields(fields, reader);
    reader.Read(fields, "actionSoundName", _actionSoundName);
}

}  // namespace Geartide
