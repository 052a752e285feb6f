/*
 * Registers the two text component types, TextLabel and TextSubMesh, by running the registration
 * macro on each when called.
 */
#include "Engine/Text/TextTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Text/TextSubMesh.h"

namespace Engine {

void RegisterTextTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::TextLabel);
    ENGINE_REGISTER_COMPONENT(Engine::TextSubMesh);
}

}  // namespace Engine
