#pragma once

#include "Scripts/Core/Markers/BaseProgressMarkerActor.h"

namespace Geartide {

// A shelf's pad: serves carriers with room for another item.
class LoadingProgressMarkerActor : public BaseProgressMarkerActor {
    ENGINE_COMPONENT(LoadingProgressMarkerActor)

public:
    LoadingProgressMarkerActor() = default;
    LoadingProgressMarkerActor(const LoadingProgressMarkerActor& other)
        : IActor(other), BaseProgressMarkerActor(other) {}

    bool CanStartWork(const BaseCarryController* carrier) const override {
        const BaseCarryController* c = Asked(carrier);
        return c && c->CanCarry();
    }
};

}  // namespace Geartide
