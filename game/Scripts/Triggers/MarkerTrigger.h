#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Triggers/IMarkerSource.h"
#include "Scripts/Triggers/StationObjectTrigger.h"

namespace Geartide::Triggers {

// Fires when the floor marker with the id is past the level, or at the level with its progress
// filled.
class MarkerTrigger final : public StationObjectTrigger<IMarkerSource, IMarkerTarget, &IMarkerSource::GetMarker> {
public:
    MarkerTrigger(std::string markerId, int32_t markerLevel) : StationObjectTrigger(std::move(markerId), markerLevel) {}

    void CheckIfTriggered() override {
        IMarkerTarget* marker = FindTarget();
        if (!marker) return;
        const int32_t level = marker->Level();
        if (level > Level() || (level == Level() && marker->IsTriggered())) Trigger();
    }
};

}  // namespace Geartide::Triggers
