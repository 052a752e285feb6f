#pragma once

namespace Engine {

// Registers the rect node, the camera kit and the 2D colliders for scenes and templates. Part of
// Engine::RegisterTypes.
void RegisterUIPlatformTypes();

}  // namespace Engine
