#include "Scripts/Agents/AgentTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/Character/AnimatorStateBehaviours.h"

namespace Geartide {

void RegisterAgentTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::AgentActor);
    // Agents run the character controllers, whose states carry these.
    RegisterAnimatorStateBehaviours();
}

}  // namespace Geartide
