#pragma once

#include <vector>

#include "Engine/Core/Event.h"

namespace Geartide {

class IBoxContainer;

// The registry of repair bays as the client flow uses it. Without it in the world there is no
// free bay and no bay event.
class IBoxSystem {
public:
    virtual ~IBoxSystem() = default;

    // A bay can take a car: it gained a level while empty, or its car left outside an upgrade.
    Engine::Event<IBoxContainer*> BoxPrepared;
    // The car in a bay had its whole job finished.
    Engine::Event<IBoxContainer*> BoxJobFinished;

    // Bought bays with no car and not being upgraded, in registration order.
    virtual std::vector<IBoxContainer*> FindEmptyBoxes() const = 0;
};

}  // namespace Geartide
