#include "Engine/EngineTypes.h"

#include "Engine/Behaviour.h"
#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

void RegisterTypes() {
    TypeRegistry::RegisterName<Object>("Object", "Engine.Object");
    TypeRegistry::RegisterName<SceneObject>("SceneObject", "Engine.SceneObject");
    TypeRegistry::RegisterName<Component>("Component", "Engine.Component");
    TypeRegistry::RegisterName<Behaviour>("Behaviour", "Engine.Behaviour");
    // Every object has exactly one, so it is named but never created by name.
    TypeRegistry::RegisterName<Transform>("Transform", "Engine.Transform");
    ENGINE_REGISTER_COMPONENT(Engine::Camera);
    ENGINE_REGISTER_COMPONENT(Engine::ParticleSystemRenderer);
}

}  // namespace Engine
