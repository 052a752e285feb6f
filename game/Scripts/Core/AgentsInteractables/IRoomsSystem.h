#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Configs/Location/LocationTypes.h"

namespace Geartide {

class IAgentInteractable;

// The registry of room slots as the clients queue asks it. Without one in the world no room is
// unlocked and there is no rest room to follow.
class IRoomsSystem {
public:
    virtual ~IRoomsSystem() = default;

    // Some slot of that room type has been bought.
    virtual bool HasAnyUnlockedRoom(RoomType type) const = 0;
    // Raised after the view of the first rest-room slot changed (bought or upgraded); null when
    // the location holds no rest-room slot.
    virtual Engine::Event<>* RestRoomChanged() = 0;
    // The first wander area of the reception room's current view, or null.
    virtual IAgentInteractable* ReceptionWanderArea() const = 0;
};

}  // namespace Geartide
