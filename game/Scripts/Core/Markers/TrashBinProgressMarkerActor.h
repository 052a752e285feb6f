/*
 * Lets work start for a carrier with at least one item, whatever its type, in place of the base's
 * check for one configured type; the rate still comes from the base.
 */
#pragma once

#include "Scripts/Core/Markers/UnloadingProgressMarkerActor.h"

namespace Geartide {

// A trash bin's pad: takes any item.
class TrashBinProgressMarkerActor : public UnloadingProgressMarkerActor {
    ENGINE_COMPONENT(TrashBinProgressMarkerActor)

public:
    TrashBinProgressMarkerActor() = default;
    TrashBinProgressMarkerActor(const TrashBinProgressMarkerActor& other)
        : IActor(other), UnloadingProgressMarkerActor(other) {}

    bool CanStartWork(const BaseCarryController* carrier) const override {
        const BaseCarryController* c = Asked(carrier);
        return c && c->CarriedItemsCount() > 0;
    }
};

}  // namespace Geartide
