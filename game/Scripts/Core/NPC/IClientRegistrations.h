#pragma once

#include "Engine/Core/Event.h"

namespace Geartide {

class ClientActor;

// The reception lines as the station's other parts see them: the word that a client with a reserved
// bay finished his registration.
class IClientRegistrations {
public:
    virtual ~IClientRegistrations() = default;

    Engine::Event<ClientActor*> ClientRegistered;
};

}  // namespace Geartide
