#pragma once

namespace Engine {

// Registers the 2D and 3D colliders for scenes and templates. Part of Engine::RegisterTypes.
void RegisterPhysicsTypes();

}  // namespace Engine
