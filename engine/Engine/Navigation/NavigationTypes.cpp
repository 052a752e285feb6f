/*
 * Makes the four navigation components known to the type registry, so that a scene or template can
 * name them; a further navigation component needs its own line here.
 */
#include "Engine/Navigation/NavigationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshModifier.h"
#include "Engine/Navigation/NavMeshModifierVolume.h"
#include "Engine/Navigation/NavMeshSurface.h"

namespace Engine {

void RegisterNavigationTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::NavMeshSurface);
    ENGINE_REGISTER_COMPONENT(Engine::NavMeshModifier);
    ENGINE_REGISTER_COMPONENT(Engine::NavMeshModifierVolume);
    ENGINE_REGISTER_COMPONENT(Engine::NavMeshAgent);
}

}  // namespace Engine
