#pragma once

namespace Engine {

// Registers the cameras and the renderers for scenes and templates. Part of Engine::RegisterTypes.
void RegisterRenderingTypes();

}  // namespace Engine
