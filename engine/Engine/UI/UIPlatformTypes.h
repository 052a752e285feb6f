#pragma once

namespace Engine {

// Registers the rect node and the fitting camera for scenes and templates. Part of
// Engine::RegisterTypes.
void RegisterUIPlatformTypes();

}  // namespace Engine
