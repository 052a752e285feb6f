#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Configs/Location/LocationTypes.h"

namespace Engine {
class Transform;
}

namespace Geartide {

class BaseAgentInteractableActor;

// A room slot as the router sends agents into it.
class IRoomSlot {
public:
    virtual ~IRoomSlot() = default;

    virtual glm::vec3 Position() const = 0;
    // The agent places of the slot's current view when that view has places; empty otherwise.
    virtual std::vector<BaseAgentInteractableActor*> Interactables() const = 0;
    // Where the storekeeper of that index stands; null past the last point, and for slots other
    // than storage rooms.
    virtual Engine::Transform* KeepersPoint(int index) const = 0;
};

// The room slots by kind, zone and id, as the router looks them up. Without one in the world there
// is no room to send anybody to.
class IRoomSlots {
public:
    virtual ~IRoomSlots() = default;

    // The first slot of the kind in the zone; with isActive only a bought one counts.
    virtual IRoomSlot* GetRoomInZone(RoomType type, int zone, bool isActive) const = 0;
    // The slot of the kind with that id; the reception's is asked with an empty id.
    virtual IRoomSlot* GetRoom(RoomType type, const std::string& id) const = 0;
    // A bought slot of the kind with that id.
    virtual IRoomSlot* GetBoughtRoom(RoomType type, const std::string& id) const = 0;
};

}  // namespace Geartide
