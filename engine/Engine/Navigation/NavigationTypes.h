#pragma once

namespace Engine {

// Registers the navigation components for scenes and templates. Part of Engine::RegisterTypes.
void RegisterNavigationTypes();

}  // namespace Engine
