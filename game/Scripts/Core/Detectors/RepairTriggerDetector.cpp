/*
 * Adds a third contact queue, for stays, to the enter and exit queues of TriggerDetector. Physics
 * callbacks only fill it; the per-frame update empties it after the base has applied enters and
 * exits.
 */
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void RepairTriggerDetector::OnAwake() {
    if (_collider) _defaultSRadius = _collider->Radius();
}

void RepairTriggerDetector::UpdateColliderSize(float value) {
    if (_collider) _collider->SetRadius((value + 1) * _defaultSRadius);
}

void RepairTriggerDetector::OnTriggerStay(Engine::Collider& other) {
    if (!Passes(other)) return;
    const ObjectRef o(other.GetSceneObject());
    // Stay contacts can repeat for the same object before the next update, so each object is
    // queued once.
    if (std::none_of(_objectsToDetectStay.begin(), _objectsToDetectStay.end(),
                     [&](const ObjectRef& queued) { return Same(queued, o); }))
        _objectsToDetectStay.push_back(o);
}

void RepairTriggerDetector::HandleDetectedObjects() {
    TriggerDetector::HandleDetectedObjects();
    // Emptied in the same step as it is taken, so each stay counts for one update.
    const std::vector<ObjectRef> staying = std::exchange(_objectsToDetectStay, {});
    for (const ObjectRef& o : staying) {
        // Objects the base has just added are skipped, which keeps the list free of duplicates. No
        // TriggerEnter is raised here.
        if (!Contains(o)) _triggeredObjects.push_back(o);
    }
}

void RepairTriggerDetector::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    TriggerDetector::ReadFields(fields, reader);
    reader.ReadRef(fields, "collider", _collider);
}

void RepairTriggerDetector::RemapReferences(const Engine::ReferenceMap& map) {
    TriggerDetector::RemapReferences(map);
    map.Remap(_collider);
}

}  // namespace Geartide
