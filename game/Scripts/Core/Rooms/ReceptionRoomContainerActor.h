#pragma once

#include "Scripts/Core/Rooms/BaseRoomContainer.h"

namespace Geartide {

// The reception's slot. It has no look configs: it shows the view placed in the scene.
class ReceptionRoomContainerActor : public BaseRoomContainer {
    ENGINE_COMPONENT(ReceptionRoomContainerActor)

public:
    ReceptionRoomContainerActor() = default;
    ReceptionRoomContainerActor(const ReceptionRoomContainerActor& other) : IActor(other), BaseRoomContainer(other) {}

    Geartide::RoomType RoomType() const override { return Geartide::RoomType::Reception; }
};

}  // namespace Geartide
