#include "Scripts/Agents/AgentTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Agents/AgentActor.h"

namespace Geartide {

void RegisterAgentTypes() { ENGINE_REGISTER_COMPONENT(Geartide::AgentActor); }

}  // namespace Geartide
