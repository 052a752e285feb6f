#pragma once

namespace Engine {

// Registers the legacy clip animation and the animator for scenes and templates. Part of Engine::RegisterTypes.
void RegisterAnimationTypes();

}  // namespace Engine
