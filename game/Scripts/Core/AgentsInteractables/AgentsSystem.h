#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Agents/AgentActor.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Every agent of the world, asked where they are heading.
class AgentsSystem : public Brannock::BaseSystem<AgentActor> {
public:
    // Some agent's target (not where it stands) lies within the radius of the point; agents
    // without a target count for nothing.
    bool HasAgentInRadius(const glm::vec3& target, float radius) const;
};

}  // namespace Geartide
