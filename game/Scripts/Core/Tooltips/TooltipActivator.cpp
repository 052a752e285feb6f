/*
 * Keeps track of the tooltip trigger the character is in and shows its tooltip only while the
 * character stands still. Detector events just record or forget the trigger; activation waits for
 * ManualUpdate, which checks movement each time. All showing and hiding goes through two helpers
 * that act on the current trigger.
 */
#include "Scripts/Core/Tooltips/TooltipActivator.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "World/IWorld.h"

namespace Geartide::Core::Tooltips {

void TooltipActivator::Setup(TriggerDetector* detector, IMovingCharacter* character) {
    _detector = detector;
    _character = character;
}

Engine::Task<void> TooltipActivator::OnInit(Brannock::IWorld& world) {
    TriggerDetector* detector = _detector.Get();
    // With no detector nothing is subscribed, so no trigger is ever recorded and updates do
    // nothing.
    if (!detector) co_return;
    // Awaited first, so events raised while the detector is still joining are not heard.
    co_await world.AddActor(detector);
    _enter = detector->TriggerEnter.Subscribe([this](Engine::SceneObject* o) { OnTriggerEnter(o); });
    _exit = detector->TriggerExit.Subscribe([this](Engine::SceneObject* o) { OnTriggerExit(o); });
}

void TooltipActivator::ManualUpdate() {
    const IMovingCharacter* character = _character.Get();
    // A missing character counts as standing still, so the tooltip then shows as soon as a trigger
    // is recorded.
    if ((character && character->IsMoving()) || !_trigger) {
        DeactivateCurrent();
    } else {
        ActivateCurrent();
    }
}

void TooltipActivator::OnTriggerEnter(Engine::SceneObject* object) {
    auto* trigger = object ? object->GetComponent<TooltipTrigger>() : nullptr;
    if (!trigger) return;
    // Must come before the new trigger is stored, because the helper reaches only the current one
    // and the old tooltip would stay open.
    DeactivateCurrent();
    _trigger = trigger;
}

void TooltipActivator::OnTriggerExit(Engine::SceneObject* object) {
    if (!object || !object->GetComponent<TooltipTrigger>()) return;
    DeactivateCurrent();
    _trigger.Reset();
}

void TooltipActivator::ActivateCurrent() {
    TooltipTrigger* trigger = _trigger.Get();
    // This runs on every update at rest, and the IsShowed test keeps it from activating an open
    // tooltip again.
    if (trigger && !trigger->IsShowed()) trigger->Activate();
}

void TooltipActivator::DeactivateCurrent() {
    TooltipTrigger* trigger = _trigger.Get();
    if (trigger && trigger->IsShowed()) trigger->Deactivate();
}

void TooltipActivator::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_detector", _detector);
    reader.ReadRef(fields, "_character", _character);
}

void TooltipActivator::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_detector, _character);
}

}  // namespace Geartide::Core::Tooltips
