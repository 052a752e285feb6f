#pragma once

namespace Geartide {

class ClientActor;
class IRoomSlot;

// The wanderers' keeper as the router hands wanderers to it.
class IWandererRooms {
public:
    virtual ~IWandererRooms() = default;

    // A rest room a wanderer may go to next, other than `except`; null when none.
    virtual IRoomSlot* GetEnabledRoom(const IRoomSlot* except) = 0;
    // Starts the wanderer's stay in the room and picks what it does there.
    virtual void SetClientToRoom(ClientActor* client, IRoomSlot* room) = 0;
};

}  // namespace Geartide
