/*
 * Enters the concrete VIP visitor actor in the engine's type registry as a component.
 */
#include "Scripts/Core/Visitors/VisitorsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Visitors/VipVisitorActor.h"

namespace Geartide::Core::Visitors {

void RegisterVisitorsTypes() { ENGINE_REGISTER_COMPONENT(Geartide::Core::Visitors::VipVisitorActor); }

}  // namespace Geartide::Core::Visitors
