#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "World/IActor.h"

namespace Engine {
class Transform;
}

namespace Geartide {

class ClientActor;
class IRegistrationTable;

// The reception as the clients queue sees it: its desks, its level-ups and the payment of a client
// whose registration finished. The world hands it to the queue as an actor.
class IRegistrationTableContainer : public virtual Brannock::IActor {
public:
    ~IRegistrationTableContainer() override = default;
    IRegistrationTableContainer& operator=(const IRegistrationTableContainer&) = delete;

    // Raised after each level-up (a desk may have been added).
    Engine::Event<> Upgraded;

    // The desks in creation order.
    virtual std::vector<IRegistrationTable*> Tables() const = 0;
    // Drops the client's payment on the reception's cash pile.
    virtual void ClientServed(ClientActor* client) = 0;
    // The reception's cash pile.
    virtual Engine::Transform* CashContainerTransform() const = 0;

protected:
    IRegistrationTableContainer() = default;
    // A copy (a clone of a template) starts without listeners.
    IRegistrationTableContainer(const IRegistrationTableContainer& other) : Brannock::IActor(other) {}
};

}  // namespace Geartide
