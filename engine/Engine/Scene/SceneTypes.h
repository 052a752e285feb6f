#pragma once

namespace Engine {

// Registers the object model: objects, scene objects, components, behaviours and transforms for scenes and templates. Part of Engine::RegisterTypes.
void RegisterSceneTypes();

}  // namespace Engine
