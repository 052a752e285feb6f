/*
 * Registers the two animation components through one macro call each, by fully qualified type
 * name, keeping no state here.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LegacyAnimation.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void RegisterAnimationTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::LegacyAnimation);
    ENGINE_REGISTER_COMPONENT(Engine::Animator);
}

}  // namespace Engine
