#include "Engine/Scene/SceneTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void RegisterSceneTypes() {
    TypeRegistry::RegisterName<Object>("Object", "Engine.Object");
    TypeRegistry::RegisterName<SceneObject>("SceneObject", "Engine.SceneObject");
    TypeRegistry::RegisterName<Component>("Component", "Engine.Component");
    TypeRegistry::RegisterName<Behaviour>("Behaviour", "Engine.Behaviour");
    // Every object has exactly one, so it is named but never created by name.
    TypeRegistry::RegisterName<Transform>("Transform", "Engine.Transform");
}

}  // namespace Engine
