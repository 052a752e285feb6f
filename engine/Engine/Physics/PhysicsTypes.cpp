/*
 * Enters the physics components in TypeRegistry, the 3D ones with Rigidbody first and then the 2D
 * ones. The concrete classes go through the component macro, the two collider bases through
 * RegisterName.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CapsuleCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    // Collider has pure virtual methods, so no instance of it can be made; it is registered by
    // name alone.
    TypeRegistry::RegisterName<Collider>("Collider", "Engine.Collider");
    ENGINE_REGISTER_COMPONENT(Engine::BoxCollider);
    ENGINE_REGISTER_COMPONENT(Engine::SphereCollider);
    ENGINE_REGISTER_COMPONENT(Engine::CapsuleCollider);
    ENGINE_REGISTER_COMPONENT(Engine::Rigidbody);
    // Abstract like Collider, and so handled the same way.
    TypeRegistry::RegisterName<Collider2D>("Collider2D", "Engine.Collider2D");
    ENGINE_REGISTER_COMPONENT(Engine::BoxCollider2D);
    ENGINE_REGISTER_COMPONENT(Engine::CircleCollider2D);
    ENGINE_REGISTER_COMPONENT(Engine::CapsuleCollider2D);
}

}  // namespace Engine
