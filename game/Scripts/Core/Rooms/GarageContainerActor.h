#pragma once

#include "Scripts/Core/Rooms/BaseRoomContainer.h"

namespace Geartide {

// The slot of a garage room; which garage kind it is comes from the scene.
class GarageContainerActor : public BaseRoomContainer {
    ENGINE_COMPONENT(GarageContainerActor)

public:
    GarageContainerActor() = default;
    GarageContainerActor(const GarageContainerActor& other)
        : IActor(other), BaseRoomContainer(other), _roomType(other._roomType) {}

    Geartide::RoomType RoomType() const override { return _roomType; }

    // Field: _roomType.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    Geartide::RoomType _roomType = Geartide::RoomType::Garage;
};

}  // namespace Geartide
