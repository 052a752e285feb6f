#pragma once

#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/Rooms/IRoomWanderer.h"

namespace Geartide {

// A client without a car: it queues and pays an entry fee, then spends its time in the rest rooms.
// Passing a bay it drops nothing. A rest room's volume counts it while it is inside.
class WandererClientActor : public ClientActor, public IRoomWanderer {
    ENGINE_COMPONENT(WandererClientActor)

public:
    WandererClientActor() = default;
    WandererClientActor(const WandererClientActor& other) = default;

    bool SendTipsOnTrigger() const override { return false; }
    bool IsWanderer() const override { return true; }
};

}  // namespace Geartide
