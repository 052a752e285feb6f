/*
 * Keeps a place's trigger detectors and the flag that says whether it is being worked at.
 * SetIsWorking turns a change of the flag into a start or stop hook, while Clear lowers it without
 * a hook and empties the detectors. A detector reference that has become null is passed over
 * throughout.
 */
#include "Scripts/Core/Jobs/JobActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "World/IWorld.h"

namespace Geartide {

std::vector<Engine::ScopedSubscription> JobActor::ListenToTriggers(std::function<void(Engine::SceneObject*)> onEnter,
                                                                   std::function<void(Engine::SceneObject*)> onExit) const {
    std::vector<Engine::ScopedSubscription> subscriptions;
    // The list is read once, so detectors given to SetTriggers later are not heard. Each live one
    // adds two subscriptions: three detectors with one gone give four.
    for (const auto& t : _triggers) {
        TriggerDetector* detector = t.Get();
        if (!detector) continue;
        subscriptions.emplace_back(detector->TriggerEnter.Subscribe(onEnter));
        subscriptions.emplace_back(detector->TriggerExit.Subscribe(onExit));
    }
    return subscriptions;
}

std::vector<TriggerDetector*> JobActor::GetActivatedTriggers() const {
    std::vector<TriggerDetector*> active;
    for (const auto& t : _triggers) {
        if (TriggerDetector* d = t.Get(); d && d->IsActivated()) active.push_back(d);
    }
    return active;
}

void JobActor::SetIsWorking(bool working) {
    if (working == _isWorking) return;
    // Set before the hook runs, so that the hook sees the new state and a nested call with the
    // same value returns above instead of recursing.
    _isWorking = working;
    if (working) {
        OnInteractionStarted();
    } else {
        OnInteractionStopped();
    }
}

void JobActor::Clear() {
    // Cleared, the place starts over from idle: whoever is found next starts it again, even when a
    // finish stopped it without going through the working flag.
    _isWorking = false;
    for (const auto& t : _triggers) {
        if (TriggerDetector* d = t.Get()) d->Clear();
    }
}

Engine::Task<void> JobActor::OnInit(Brannock::IWorld& world) {
    // A copy, because the loop can suspend at each detector and SetTriggers may replace the list
    // meanwhile.
    const std::vector<Engine::Ref<TriggerDetector>> triggers = _triggers;
    for (const auto& t : triggers) {
        if (TriggerDetector* d = t.Get()) co_await world.AddActor(d);
    }
}

void JobActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Brannock::SceneActor::ReadFields(fields, reader);
    reader.ReadRefs(fields, "triggers", _triggers);
}

void JobActor::RemapReferences(const Engine::ReferenceMap& map) {
    Brannock::SceneActor::RemapReferences(map);
    map.Remap(_triggers);
}

}  // namespace Geartide
