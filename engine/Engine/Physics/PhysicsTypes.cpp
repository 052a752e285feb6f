#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    TypeRegistry::RegisterName<Collider>("Collider", "Engine.Collider");
    ENGINE_REGISTER_COMPONENT(Engine::BoxCollider);
    ENGINE_REGISTER_COMPONENT(Engine::SphereCollider);
    ENGINE_REGISTER_COMPONENT(Engine::CapsuleCollider);
}

}  // namespace Engine
