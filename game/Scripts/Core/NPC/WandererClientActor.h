#pragma once

#include "Scripts/Core/NPC/ClientActor.h"

namespace Geartide {

// A client without a car: it queues and pays an entry fee, then spends its time in the rest rooms.
// Passing a bay it drops nothing.
class WandererClientActor : public ClientActor {
    ENGINE_COMPONENT(WandererClientActor)

public:
    WandererClientActor() = default;
    WandererClientActor(const WandererClientActor& other) = default;

    bool SendTipsOnTrigger() const override { return false; }
};

}  // namespace Geartide
