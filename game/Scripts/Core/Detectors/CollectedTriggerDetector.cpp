/*
 * Scales the reach of a trigger detector by resizing its capsule, relative to the radius
 * remembered on waking; without a capsule, resizing does nothing.
 */
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void CollectedTriggerDetector::OnAwake() {
    if (_collider) _defaultSRadius = _collider->Radius();
}

void CollectedTriggerDetector::UpdateColliderSize(float value) {
    // Works from the remembered radius, so calls do not add up: with 2 remembered, a value of 0.5
    // gives 3 however often it is repeated.
    if (_collider) _collider->SetRadius((value + 1) * _defaultSRadius);
}

void CollectedTriggerDetector::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    TriggerDetector::ReadFields(fields, reader);
    reader.ReadRef(fields, "collider", _collider);
}

void CollectedTriggerDetector::RemapReferences(const Engine::ReferenceMap& map) {
    TriggerDetector::RemapReferences(map);
    map.Remap(_collider);
}

}  // namespace Geartide
