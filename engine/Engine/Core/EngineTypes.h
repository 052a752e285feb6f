#pragma once

namespace Engine {

// Registers the engine's own types with the TypeRegistry. Idempotent; the scene manager calls it.
void RegisterTypes();

}  // namespace Engine
