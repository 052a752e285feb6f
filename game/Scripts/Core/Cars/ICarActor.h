#pragma once

namespace Engine {
class Transform;
}

namespace Geartide {

// A parked car as its owner sees it: where the owner walks back to, and the word that he is there.
class ICarActor {
public:
    virtual ~ICarActor() = default;

    // The point of the car its owner walks back to.
    virtual Engine::Transform* SpawnPoint() const = 0;
    // The owner reached the car; the car drives out.
    virtual void OnClientReachedCar() = 0;
};

}  // namespace Geartide
