#pragma once

namespace Brannock::UI {

// Registers the engine's types, then the framework's components, for scenes and templates.
// Idempotent.
void RegisterTypes();

}  // namespace Brannock::UI
