#pragma once

namespace Engine {

// Registers every type of the engine with the TypeRegistry: the object model, cameras and
// renderers, the physics and the UI platform. The first link of the registration chain: each
// library's own function calls those of the libraries it stands on. Idempotent.
void RegisterTypes();

}  // namespace Engine
