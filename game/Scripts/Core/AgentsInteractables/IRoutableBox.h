#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"

namespace Geartide {

class BaseAgentInteractableActor;

// A repair bay as the router sends its client to a rest room and its mechanics to their spots.
// The bays that IBoxSystem::FindEmptyBoxes gives are asked for it by a cast.
class IRoutableBox {
public:
    virtual ~IRoutableBox() = default;

    virtual const std::string& BoxId() const = 0;
    // The id of the bay's purchase marker, whose config holds the bay's zone.
    virtual const std::string& MarkerId() const = 0;
    // The agent places of the bay's body, once its view is there.
    virtual Engine::Task<std::vector<BaseAgentInteractableActor*>> GetInteractables() = 0;
};

// The repair bays by id.
class IRoutableBoxes {
public:
    virtual ~IRoutableBoxes() = default;

    // Null when no bay has that id.
    virtual IRoutableBox* GetBox(const std::string& id) const = 0;
};

}  // namespace Geartide
