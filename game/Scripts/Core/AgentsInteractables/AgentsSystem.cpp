/*
 * Answers proximity queries by comparing horizontal and vertical distance to each agent's current
 * target, boundary included, stopping at the first match.
 */
#include "Scripts/Core/AgentsInteractables/AgentsSystem.h"

#include <glm/geometric.hpp>

namespace Geartide {

bool AgentsSystem::HasAgentInRadius(const glm::vec3& target, float radius) const {
    for (const AgentActor* agent : Actors1)
        if (agent->TargetPosition && glm::distance(*agent->TargetPosition, target) <= radius) return true;
    return false;
}

}  // namespace Geartide
