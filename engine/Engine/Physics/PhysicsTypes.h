#pragma once

namespace Engine {

// Registers the 3D colliders for scenes and templates. Part of Engine::RegisterTypes.
void RegisterPhysicsTypes();

}  // namespace Engine
