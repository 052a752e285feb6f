/*
 * A room slot that reports the storage type, by which the base looks up its look, and holds a list
 * of transforms from the scene; level, purchase and look are the base's work.
 */
#pragma once

#include <vector>

#include "Scripts/Core/Rooms/BaseRoomContainer.h"

namespace Geartide {

// The storage room's slot, with the spots where storekeepers stand.
class StorageRoomContainer : public BaseRoomContainer {
    ENGINE_COMPONENT(StorageRoomContainer)

public:
    StorageRoomContainer() = default;
    // IActor is a virtual base, so the most derived class has to pass the source on to it itself.
    StorageRoomContainer(const StorageRoomContainer& other)
        : IActor(other), BaseRoomContainer(other), _keepersPoints(other._keepersPoints) {}

    Geartide::RoomType RoomType() const override { return Geartide::RoomType::Storage; }
    const std::vector<Engine::Ref<Engine::Transform>>& KeepersPoints() const { return _keepersPoints; }

    // Field: _keepersPoints.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::vector<Engine::Ref<Engine::Transform>> _keepersPoints;
};

}  // namespace Geartide
