#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Jobs/BaseJobActor.h"
#include "Scripts/Core/Jobs/BaseJobUnit.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Once per frame, after the detectors applied their contacts: finds the units standing in each
// place, starts and finishes them, switches the place between working and idle and advances it by
// the speed of its fastest unit (several units do not add up).
class JobSystem : public Brannock::BaseSystem<BaseJobActor, BaseJobUnit> {
public:
    using Units = std::vector<Engine::Ref<BaseJobUnit>>;

    void OnActorAdded(BaseJobActor* place) override;
    void OnActorRemoved(BaseJobActor* place) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

    // The units found in the place on the last frame; null for a place that is not registered.
    const Units* UnitsOf(const BaseJobActor* place) const;

    // The units standing in the place: those its first activated detector holds whose own detector
    // is of the same class and that carry a TriggerUnit.
    static void GetAllActiveJobUnits(const BaseJobActor& place, Units& out);

private:
    void Update(BaseJobActor& place, float deltaTime);
    static void Finish(const Units& units, BaseJobActor* place);

    std::unordered_map<const BaseJobActor*, Units> _jobActors;
    // Reused every frame.
    std::vector<Engine::Ref<BaseJobActor>> _snapshot;
    Units _found;
    Units _previous;
    Units _stopped;
    // The emptied lists of removed places, for the next places added.
    static constexpr std::size_t MaxSpareUnits = 32;
    std::vector<Units> _spareUnits;
};

}  // namespace Geartide
