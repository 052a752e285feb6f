#pragma once

namespace Geartide {

class AgentActor;

// A place an agent is sent to and uses (a chair row, a wander area, a staff spot, a machine).
class IAgentInteractable {
public:
    virtual ~IAgentInteractable() = default;

    // The agent is held by this place (walking to it, or using it).
    virtual bool Contains(const AgentActor* agent) const = 0;
};

}  // namespace Geartide
