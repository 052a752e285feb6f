#include "Scripts/Core/Detectors/TriggerDetector.h"

#include <algorithm>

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
    std::vector<Queued> entering;
    std::vector<Queued> leaving;
    entering.swap(_objectsToDetectEnter);
    leaving.swap(_objectsToDetectExit);
    // Only an exit followed by an enter can take one back in.
    if (!entering.empty() && !leaving.empty()) _insideBefore = _triggeredObjects;
    for (const Queued& q : entering) {
        if (Contains(q.object)) continue;
        _triggeredObjects.push_back(q.object);
        TriggerEnter.Raise(q.object.Get());
    }
    for (const Queued& q : leaving) {
        std::erase_if(_triggeredObjects, [&](const ObjectRef& inside) { return Same(inside, q.object); });
        TriggerExit.Raise(q.object.Get());
    }
    // One inside before that left and came back within the frame had its enter passed over as a
    // repeat and then its exit applied: it stands inside, so it is taken back in. A Clear by a
    // listener empties the list and ends this.
    for (std::size_t i = 0; i < _insideBefore.size(); ++i) {
        const ObjectRef o = _insideBefore[i];
        if (Contains(o) || !CameBack(o, entering, leaving)) continue;
        _triggeredObjects.push_back(o);
        TriggerEnter.Raise(o.Get());
    }
    _insideBefore.clear();
    // The queues keep their storage for the next frame's contacts, unless listeners queued some.
    GiveBack(entering, _objectsToDetectEnter);
    GiveBack(leaving, _objectsToDetectExit);
}

void TriggerDetector::GiveBack(std::vector<Queued>& handled, std::vector<Queued>& queue) {
    if (!queue.empty()) return;
    handled.clear();
    queue.swap(handled);
}

bool TriggerDetector::CameBack(const ObjectRef& object, const std::vector<Queued>& entering,
                               const std::vector<Queued>& leaving) {
    auto last = [&](const std::vector<Queued>& queue) {
        std::uint64_t at = 0;
        bool found = false;
        for (const Queued& q : queue) {
            if (!Same(q.object, object)) continue;
            at = q.order;
            found = true;
        }
        return std::pair{found, at};
    };
    const auto [entered, enteredAt] = last(entering);
    const auto [left, leftAt] = last(leaving);
    return entered && left && enteredAt > leftAt;
}

void TriggerDetector::Clear() {
    BaseDetectorActor::Clear();
    _objectsToDetectEnter.clear();
    _objectsToDetectExit.clear();
    _triggeredObjects.clear();
    _insideBefore.clear();
}

bool TriggerDetector::Passes(const Engine::Collider& other) const {
    return (static_cast<unsigned>(_layerMask.value) >> (other.GetSceneObject()->Layer() % 32) & 1u) != 0;
}

bool TriggerDetector::Contains(const ObjectRef& object) const {
    return std::any_of(_triggeredObjects.begin(), _triggeredObjects.end(),
                       [&](const ObjectRef& inside) { return Same(inside, object); });
}

void TriggerDetector::OnTriggerEnter(Engine::Collider& other) {
    if (Passes(other)) _objectsToDetectEnter.push_back({ObjectRef(other.GetSceneObject()), _contacts++});
}

void TriggerDetector::OnTriggerExit(Engine::Collider& other) {
    if (Passes(other)) _objectsToDetectExit.push_back({ObjectRef(other.GetSceneObject()), _contacts++});
}

void TriggerDetector::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseDetectorActor::ReadFields(fields, reader);
    reader.Read(fields, "layerMask", _layerMask.value);
}

}  // namespace Geartide
