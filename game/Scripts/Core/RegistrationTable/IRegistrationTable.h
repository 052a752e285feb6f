#pragma once

#include "Engine/Core/Event.h"
#include "World/IWorldActor.h"

namespace Engine {
class Transform;
}

namespace Geartide {

// A reception desk as the clients queue drives it: the queue starts a registration when the head
// of the desk's line is ready, holds the desk while a visitor is slotted in, and listens for the end.
class IRegistrationTable : public virtual Brannock::IWorldActor {
public:
    ~IRegistrationTable() override = default;
    IRegistrationTable& operator=(const IRegistrationTable&) = delete;

    // Raised with the desk when a registration finished.
    Engine::Event<IRegistrationTable*> Triggered;

    // Where the head client of the line stands.
    virtual Engine::Transform* ClientPoint() const = 0;
    // An administrator is registering a client right now; never for a player-operated desk.
    virtual bool IsActive() const = 0;
    // Starts the registration of the head client; nothing while one runs.
    virtual void OnReached() = 0;
    // True resets the progress and holds the registration; false lets it go on.
    virtual void Lock(bool value) = 0;

protected:
    IRegistrationTable() = default;
    // A copy (a clone of a template) starts without listeners.
    IRegistrationTable(const IRegistrationTable& other) : Brannock::IActor(other), Brannock::IWorldActor(other) {}
};

}  // namespace Geartide
