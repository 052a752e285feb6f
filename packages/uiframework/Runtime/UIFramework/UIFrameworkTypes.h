#pragma once

namespace Brannock::UI {

// Registers the framework's components (and the engine's rect node, camera kit and colliders they
// stand on) for scenes and templates. Idempotent.
void RegisterTypes();

}  // namespace Brannock::UI
