#include "Scripts/Core/Jobs/JobSystem.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Jobs/TriggerUnit.h"

namespace Geartide {
namespace {
bool Has(const JobSystem::Units& units, const BaseJobUnit* unit) {
    return std::any_of(units.begin(), units.end(), [&](const auto& u) { return u.Get() == unit; });
}
// The same live units in the same order.
bool SameUnits(const JobSystem::Units& a, const JobSystem::Units& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const BaseJobUnit* unit = a[i].Get();
        if (!unit || unit != b[i].Get()) return false;
    }
    return true;
}
}  // namespace

void JobSystem::OnActorAdded(BaseJobActor* place) {
    const auto [it, added] = _jobActors.try_emplace(place);
    // A car's places come and go with it: a new one takes the list a removed one left, room and all.
    if (added && !_spareUnits.empty()) {
        it->second = std::move(_spareUnits.back());
        _spareUnits.pop_back();
    }
}

void JobSystem::OnActorRemoved(BaseJobActor* place) {
    const auto it = _jobActors.find(place);
    if (it == _jobActors.end()) return;
    Units units = std::move(it->second);
    _jobActors.erase(it);
    Finish(units, place);
    units.clear();
    if (_spareUnits.size() < MaxSpareUnits) _spareUnits.push_back(std::move(units));
}

void JobSystem::Dispose() {
    _jobActors.clear();
    _spareUnits.clear();
    BaseSystem::Dispose();
}

const JobSystem::Units* JobSystem::UnitsOf(const BaseJobActor* place) const {
    const auto it = _jobActors.find(place);
    return it == _jobActors.end() ? nullptr : &it->second;
}

void JobSystem::Finish(const Units& units, BaseJobActor* place) {
    for (const auto& u : units) {
        if (BaseJobUnit* unit = u.Get()) unit->OnJobFinished(place);
    }
}

void JobSystem::GetAllActiveJobUnits(const BaseJobActor& place, Units& out) {
    out.clear();
    TriggerDetector* detector = nullptr;
    for (const auto& t : place.Triggers()) {
        if (TriggerDetector* d = t.Get(); d && d->IsActivated()) {
            detector = d;
            break;
        }
    }
    if (!detector) return;
    for (const auto& o : detector->TriggeredObjects()) {
        Engine::SceneObject* object = o.Get();
        if (!object) continue;
        const auto* own = object->GetComponent<TriggerDetector>();
        if (!own || typeid(*own) != typeid(*detector)) continue;
        const auto* link = object->GetComponent<TriggerUnit>();
        if (BaseJobUnit* unit = link ? link->Unit() : nullptr) out.emplace_back(unit);
    }
}

void JobSystem::ManualUpdate(float deltaTime) {
    _snapshot.clear();
    for (BaseJobActor* place : Actors1) _snapshot.emplace_back(place);
    // Places that come or go during the pass do not change it; one destroyed meanwhile is skipped.
    for (const auto& p : _snapshot) {
        if (BaseJobActor* place = p.Get()) Update(*place, deltaTime);
    }
}

void JobSystem::Update(BaseJobActor& place, float deltaTime) {
    if (place.IsStopped) {
        if (const auto it = _jobActors.find(&place); it != _jobActors.end()) {
            // Emptied in place: the list keeps its room for when the place works again.
            _stopped = it->second;
            it->second.clear();
            Finish(_stopped, &place);
            _stopped.clear();
            place.Clear();
            if (const auto again = _jobActors.find(&place); again != _jobActors.end()) again->second.clear();
        }
        return;
    }

    Units& found = _found;
    GetAllActiveJobUnits(place, found);
    for (const auto& u : found) {
        if (BaseJobUnit* unit = u.Get(); unit && !unit->ActiveJob) unit->OnJobStarted(&place);
    }
    // The same units as on the last frame (most places, most frames): none finished and the kept
    // list stands, without its copies. Else assignments into kept lists, so that a steady station
    // does not allocate.
    const auto it = _jobActors.find(&place);
    if (it != _jobActors.end() && !SameUnits(it->second, found)) {
        _previous = it->second;
        for (const auto& u : _previous) {
            BaseJobUnit* unit = u.Get();
            if (unit && !Has(found, unit)) unit->OnJobFinished(&place);
        }
        // Looked up again: a unit's finish may have added or removed places.
        if (const auto again = _jobActors.find(&place); again != _jobActors.end()) again->second = found;
    }

    bool working = false;
    for (const auto& u : found) {
        if (BaseJobUnit* unit = u.Get(); unit && unit->ReadyToStartWork()) {
            working = true;
            break;
        }
    }
    place.SetIsWorking(working);
    place.ManualUpdate(deltaTime);

    float speed = 0;
    for (const auto& u : found) {
        if (BaseJobUnit* unit = u.Get()) speed = std::max(speed, unit->WorkSpeed());
    }
    if (speed > 0) place.DoJob(speed * deltaTime);
}

}  // namespace Geartide
