#pragma once

namespace Engine {

// Registers the rect node, the event system and the fitting camera for scenes and templates. Part of
// Engine::RegisterTypes.
void RegisterUIPlatformTypes();

}  // namespace Engine
