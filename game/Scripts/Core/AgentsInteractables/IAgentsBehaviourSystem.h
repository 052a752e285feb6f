#pragma once

#include <functional>

#include <glm/vec3.hpp>

namespace Geartide {

class AgentActor;

// The behaviour router as the clients queue calls it: where an agent goes when it has nothing to
// do, and taking it back out of there. Without one in the world a registered client walks straight
// to the location's default client point.
class IAgentsBehaviourSystem {
public:
    using Action = std::function<void()>;

    virtual ~IAgentsBehaviourSystem() = default;

    // Sends the agent to a rest place by its kind.
    virtual void HandleBehaviour(AgentActor* agent) = 0;
    // Takes the agent out of wherever it was sent and walks it to the target: startAction when it
    // sets off, completeAction on arrival. An agent the router does not hold is ignored.
    virtual void RequestAgent(AgentActor* agent, const glm::vec3& targetPosition, Action startAction,
                              Action completeAction) = 0;
    // Takes the agent out of the place that holds it, without moving it.
    virtual void ForceRequestAgent(AgentActor* agent) = 0;
};

}  // namespace Geartide
