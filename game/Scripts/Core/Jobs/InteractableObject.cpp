/*
 * Moves a workplace's progress from 0 to 1 in steps and ends the work when it is full. Each change
 * goes through SetProgress, which calls the virtual hook first and the event's subscribers after
 * it. A full place runs OnInteractionStopped and then OnInteractFinished, and _clearOnStop decides
 * which of the two calls Stop.
 */
#include "Scripts/Core/Jobs/InteractableObject.h"

#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Stats/ModifiableValue.h"

namespace Geartide {

void InteractableObject::SetProgress(float value) {
    if (Engine::MathUtil::Approximately(value, _progress)) return;
    _progress = value;
    OnProgressChanged(value);
    ProgressChanged.Raise(value);
}

void InteractableObject::Lock(bool value) {
    _locked = value;
    if (value) SetProgress(0);
}

bool InteractableObject::CanUpdateProgress(float) { return IsActive && _progress <= 1 && !_locked; }

void InteractableObject::Stop() {
    IsActive = false;
    SetProgress(0);
}

void InteractableObject::OnInteractFinished() {
    if (!_clearOnStop) Stop();
}

Engine::Task<void> InteractableObject::OnInit(Brannock::IWorld& world) {
    co_await JobActor::OnInit(world);
    OnInited.Raise();
}

void InteractableObject::DoJob(float progressStep) {
    if (!CanUpdateProgress(progressStep)) return;
    // Not clamped: a step may carry it past 1, and finishing puts it back at 0.
    SetProgress(_progress + progressStep);
    // From 0.95 a step of 0.1 gives about 1.05: listeners hear that value first and then the 0
    // from Stop.
    if (_progress >= 1) {
        OnInteractionStopped();
        OnInteractFinished();
    }
}

void InteractableObject::OnInteractionStarted() { IsActive = true; }

void InteractableObject::OnInteractionStopped() {
    IsActive = false;
    // Without the flag, work broken off halfway keeps its progress.
    if (_clearOnStop) Stop();
    // JobSystem reads this on its next pass and releases the place's units instead of advancing
    // it.
    IsStopped = true;
}

void InteractableObject::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseJobActor::ReadFields(fields, reader);
    reader.Read(fields, "clearOnStop", _clearOnStop);
}

}  // namespace Geartide
