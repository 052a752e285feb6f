#pragma once

namespace Engine {

// Registers the particle systems and trails for scenes and templates. Part of Engine::RegisterTypes.
void RegisterEffectsTypes();

}  // namespace Engine
