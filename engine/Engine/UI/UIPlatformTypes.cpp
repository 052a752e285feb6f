#include "Engine/UI/UIPlatformTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CapsuleCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void RegisterUIPlatformTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::FitCamera);
    ENGINE_REGISTER_COMPONENT(Engine::RectTransform);
    TypeRegistry::RegisterName<Collider2D>("Collider2D", "Engine.Collider2D");
    ENGINE_REGISTER_COMPONENT(Engine::BoxCollider2D);
    ENGINE_REGISTER_COMPONENT(Engine::CircleCollider2D);
    ENGINE_REGISTER_COMPONENT(Engine::CapsuleCollider2D);
}

}  // namespace Engine
