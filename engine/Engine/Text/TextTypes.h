#pragma once

namespace Engine {

// Registers the text label and its sub-meshes for scenes and templates. Part of Engine::RegisterTypes.
void RegisterTextTypes();

}  // namespace Engine
