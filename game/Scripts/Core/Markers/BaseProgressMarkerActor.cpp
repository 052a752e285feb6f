/*
 * Serves the carriers that step on a marker one at a time, by filling its progress to 1. Entering
 * queues a carrier and may start the work, ManualUpdate advances it, and Complete reports it and
 * turns to the next in the queue. Leaving takes a carrier out and, if it was the one served,
 * starts over with whoever is now in front. The queue, _currentController, the working flag and
 * the progress have to change together, which is why most paths run through Stop and TryStartWork.
 */
#include "Scripts/Core/Markers/BaseProgressMarkerActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

void BaseProgressMarkerActor::SetProgress(float value) {
    if (Engine::MathUtil::Approximately(value, _progress)) return;
    _progress = value;
}

// Before the config has arrived the rate is 0, so the progress stands still.
float BaseProgressMarkerActor::Factor() const { return _constantsConfig ? _constantsConfig->LoadingRate() : 0; }

// Asked with the entering carrier to admit it, and with null, once _currentController is set, to
// learn whether work can go on. The answer here is no to both, so nobody is served unless a
// derived class overrides it.
bool BaseProgressMarkerActor::CanStartWork(const BaseCarryController*) const { return false; }

void BaseProgressMarkerActor::OnDetectorEnter(Engine::SceneObject* entered) {
    auto* carrier = entered ? entered->GetComponent<BaseCarryController>() : nullptr;
    // There may be several detectors, so a carrier already queued is not added again. One that is
    // refused is not remembered and has to enter anew.
    if (!carrier || IsQueued(carrier) || !CanStartWork(carrier)) return;
    const bool isPlayer = dynamic_cast<CharacterCarryController*>(carrier) != nullptr;
    // Queued first, because TryStartWork serves whoever is at the front.
    Enqueue(carrier, isPlayer);
    TryStartWork(isPlayer);
}

void BaseProgressMarkerActor::OnDetectorExit(Engine::SceneObject* left) {
    auto* carrier = left ? left->GetComponent<BaseCarryController>() : nullptr;
    if (!carrier) return;
    // Removed before TryStartWork looks at the front, which could otherwise be the carrier that
    // just left.
    _carryControllers.Remove(carrier);
    if (carrier == _currentController.Get()) {
        Stop();
        TryStartWork(false);
    }
}

void BaseProgressMarkerActor::TryStartWork(bool ignoreWorkState) {
    if (ignoreWorkState) {
        // The player just stepped on: whoever was served loses its progress and waits behind.
        Stop();
        // Stop has lowered the flag, so this counts as a change and OnInteractionStarted runs for
        // the player as well.
        SetIsWorking(true);
        _currentController = _carryControllers.Front();
        return;
    }
    if (IsWorking() || _carryControllers.Empty()) return;
    // Set before the question below, so that an override can look at the carrier in question. If
    // the answer is no, the marker stays idle and the carrier keeps its place in the queue.
    _currentController = _carryControllers.Front();
    SetIsWorking(CanStartWork(nullptr));
}

void BaseProgressMarkerActor::Stop() {
    // SetIsWorking calls OnInteractionStopped after the flag is down, so that does nothing more.
    if (IsWorking()) SetIsWorking(false);
    // Needed for an idle marker too, since Clear lowers the flag but leaves the progress.
    SetProgress(0);
}

void BaseProgressMarkerActor::ManualUpdate(float deltaTime) {
    if (!IsWorking()) return;
    BaseCarryController* carrier = _currentController.Get();
    // A live carrier can hold the work up, while one that is gone does not: the progress runs on
    // and Complete sorts out the queue. A factor of 0.5 and a deltaTime of 0.02 make a step of
    // 0.01.
    if (!carrier || carrier->CanStartProgress()) DoJob(Factor() * deltaTime);
}

void BaseProgressMarkerActor::DoJob(float progressStep) {
    if (!IsWorking() || _progress >= 1) return;
    SetProgress(_progress + progressStep);
    if (_progress >= 1) Complete();
}

void BaseProgressMarkerActor::Complete() {
    if (!IsWorking()) return;
    // Handlers of Triggered run in here, with the flag down and the progress at 0 but
    // _currentController still set. What they change therefore counts in the question that
    // follows.
    OnInteractFinished();
    // A carrier that cannot go on (or is gone) leaves; one that can is served again at once.
    if (!CanStartWork(nullptr)) _carryControllers.Remove(_currentController.Get());
    _currentController = nullptr;
    TryStartWork(false);
}

void BaseProgressMarkerActor::OnInteractionStopped() {
    if (!IsWorking()) return;
    Stop();
    TryStartWork(false);
}

void BaseProgressMarkerActor::OnInteractFinished() {
    Stop();
    Triggered.Raise(this);
}

void BaseProgressMarkerActor::Show() {
    if (_isShown) return;
    _isShown = true;
    if (BaseUIAnimation* animation = _animation.Get()) animation->Show();
    SetColliderEnabled(true);
}

void BaseProgressMarkerActor::Hide() {
    _isShown = false;
    // Clear goes first: with the queue empty and the flag down, Stop only resets the progress and
    // calls no hook.
    Clear();
    Stop();
    SetColliderEnabled(false);
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
    SetContainerActive(false);
}

Engine::Task<void> BaseProgressMarkerActor::ShowAnimated() {
    if (_isShown) co_return;
    // Set before the wait, so that a second call during the animation returns at once.
    _isShown = true;
    SetContainerActive(true);
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoShow(0);
    SetColliderEnabled(true);
}

Engine::Task<void> BaseProgressMarkerActor::HideAnimated() {
    if (!_isShown) co_return;
    Clear();
    Stop();
    _isShown = false;
    // Switched off before the wait, while the container stays active until the animation has
    // played.
    SetColliderEnabled(false);
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoHide(0);
    SetContainerActive(false);
}

void BaseProgressMarkerActor::Clear() {
    _carryControllers.Clear();
    _currentController = nullptr;
    JobActor::Clear();
}

Engine::Task<void> BaseProgressMarkerActor::OnInit(Brannock::IWorld& world) {
    if (auto* configs = Tools::Services::FindService<ConfigsService>())
        _constantsConfig = co_await configs->GetAsync<Configs::ConstantsConfig>();
    // Subscribed before the base adds the detectors to the world, so that an entry reported as
    // soon as they join is heard.
    _detectorSubscriptions = ListenToTriggers([this](Engine::SceneObject* o) { OnDetectorEnter(o); },
                                              [this](Engine::SceneObject* o) { OnDetectorExit(o); });
    co_await JobActor::OnInit(world);
}

void BaseProgressMarkerActor::SetColliderEnabled(bool enabled) {
    if (Engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void BaseProgressMarkerActor::SetContainerActive(bool active) {
    if (Engine::SceneObject* container = _markerContainer.Get()) container->SetActive(active);
}

void BaseProgressMarkerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    JobActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_collider", _collider);
    reader.ReadRef(fields, "_markerContainer", _markerContainer);
}

void BaseProgressMarkerActor::RemapReferences(const Engine::ReferenceMap& map) {
    JobActor::RemapReferences(map);
    map.Remap(_animation, _collider, _markerContainer);
}

}  // namespace Geartide
