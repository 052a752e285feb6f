#pragma once

namespace Engine {

// Registers the rect node, the camera kit and the colliders for scenes and templates. Idempotent.
void RegisterUIPlatformTypes();

}  // namespace Engine
