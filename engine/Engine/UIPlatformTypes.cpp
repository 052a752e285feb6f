/*
 * Registers the fitting camera, the rect node and the 2D and 3D colliders in a single call.
 * Concrete components go through the macro, while the two collider bases are registered by name
 * alone.
 */
#include "Engine/UIPlatformTypes.h"

#include "Engine/BoxCollider.h"
#include "Engine/BoxCollider2D.h"
#include "Engine/CapsuleCollider.h"
#include "Engine/CapsuleCollider2D.h"
#include "Engine/CircleCollider2D.h"
#include "Engine/FitCamera.h"
#include "Engine/RectTransform.h"
#include "Engine/SphereCollider.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

void RegisterUIPlatformTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::FitCamera);
    ENGINE_REGISTER_COMPONENT(Engine::RectTransform);
    // The base gets a short and a qualified name, ahead of its box, circle and capsule shapes;
    // Collider below follows the same pattern.
    TypeRegistry::RegisterName<Collider2D>("Collider2D", "Engine.Collider2D");
    ENGINE_REGISTER_COMPONENT(Engine::BoxCollider2D);
    ENGINE_REGISTER_COMPONENT(Engine::CircleCollider2D);
    ENGINE_REGISTER_COMPONENT(Engine::CapsuleCollider2D);
    TypeRegistry::RegisterName<Collider>("Collider", "Engine.Collider");
    ENGINE_REGISTER_COMPONENT(Engine::BoxCollider);
    ENGINE_REGISTER_COMPONENT(Engine::SphereCollider);
    ENGINE_REGISTER_COMPONENT(Engine::CapsuleCollider);
}

}  // namespace Engine
