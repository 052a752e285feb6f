/*
 * Registers four concrete components through one call; Selectable is not among them, as its
 * constructors are protected and it serves as a base.
 */
#include "Engine/UI/UIPlatformTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIButton.h"

namespace Engine {

void RegisterUIPlatformTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::FitCamera);
    ENGINE_REGISTER_COMPONENT(Engine::RectTransform);
    ENGINE_REGISTER_COMPONENT(Engine::EventSystem);
    ENGINE_REGISTER_COMPONENT(Engine::UIButton);
}

}  // namespace Engine
