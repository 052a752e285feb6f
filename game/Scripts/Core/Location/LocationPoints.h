#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"

namespace Geartide {

// The location root as the client flow sees it: the root stands above the station, which knows it
// only through this view. Answers nothing once the root is gone.
class LocationPoints final : public ILocationPoints {
public:
    explicit LocationPoints(LocationActor& location) : _location(&location) {}

    Engine::Transform* ClientsContainer() const override { return Read(&LocationActor::ClientsContainer); }
    Engine::Transform* ClientsSpawnPoint() const override { return Read(&LocationActor::ClientsSpawnPoint); }
    Engine::Transform* ClientsEntryPoint() const override { return Read(&LocationActor::ClientsEntryPoint); }
    Engine::Transform* DefaultClientPoint() const override { return Read(&LocationActor::DefaultClientPoint); }

private:
    Engine::Transform* Read(Engine::Transform* (LocationActor::*point)() const) const {
        const LocationActor* location = _location.Get();
        return location ? (location->*point)() : nullptr;
    }

    Engine::Ref<LocationActor> _location;
};

}  // namespace Geartide
