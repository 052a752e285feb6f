#include "Scripts/Core/Detectors/TriggerDetector.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void TriggerDetector::ManualUpdate(float) {
    HandleDetectedObjects();
    if (!_triggeredObjects.empty()) {
        Activate();
    } else {
        Deactivate();
    }
}

void TriggerDetector::HandleDetectedObjects() {
    // Taken before any event runs: contacts that listeners cause belong to the next frame.
    const std::vector<ObjectRef> entering = std::exchange(_objectsToDetectEnter, {});
    const std::vector<ObjectRef> leaving = std::exchange(_objectsToDetectExit, {});
    for (const ObjectRef& o : entering) {
        if (Contains(o)) continue;
        _triggeredObjects.push_back(o);
        TriggerEnter.Raise(o.Get());
    }
    for (const ObjectRef& o : leaving) {
        std::erase_if(_triggeredObjects, [&](const ObjectRef& inside) { return Same(inside, o); });
        TriggerExit.Raise(o.Get());
    }
}

void TriggerDetector::Clear() {
    BaseDetectorActor::Clear();
    _objectsToDetectEnter.clear();
    _objectsToDetectExit.clear();
    _triggeredObjects.clear();
}

bool TriggerDetector::Passes(const Engine::Collider& other) const {
    return (static_cast<unsigned>(_layerMask.value) >> (other.GetSceneObject()->Layer() % 32) & 1u) != 0;
}

bool TriggerDetector::Contains(const ObjectRef& object) const {
    return std::any_of(_triggeredObjects.begin(), _triggeredObjects.end(),
                       [&](const ObjectRef& inside) { return Same(inside, object); });
}

void TriggerDetector::OnTriggerEnter(Engine::Collider& other) {
    if (Passes(other)) _objectsToDetectEnter.emplace_back(other.GetSceneObject());
}

void TriggerDetector::OnTriggerExit(Engine::Collider& other) {
    if (Passes(other)) _objectsToDetectExit.emplace_back(other.GetSceneObject());
}

void TriggerDetector::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseDetectorActor::ReadFields(fields, reader);
    reader.Read(fields, "layerMask", _layerMask.value);
}

}  // namespace Geartide
