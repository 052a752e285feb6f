/*
 * Passes the particle system and the trail renderer, by their qualified names, to the component
 * registration macro in one call.
 */
#include "Engine/Effects/EffectsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void RegisterEffectsTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::ParticleSystem);
    ENGINE_REGISTER_COMPONENT(Engine::TrailRenderer);
}

}  // namespace Engine
