#pragma once

namespace Engine {
class Transform;
}

namespace Geartide {

// The points of the location root that the client flow walks between.
class ILocationPoints {
public:
    virtual ~ILocationPoints() = default;

    // The parent of the station's clients.
    virtual Engine::Transform* ClientsContainer() const = 0;
    // Where clients appear and where they leave the station.
    virtual Engine::Transform* ClientsSpawnPoint() const = 0;
    // Sets the direction of the reception lines.
    virtual Engine::Transform* ClientsEntryPoint() const = 0;
    // Where clients wait when nothing routes them.
    virtual Engine::Transform* DefaultClientPoint() const = 0;
};

}  // namespace Geartide
