#pragma once

namespace Geartide::Tools {

// Registers the engine's types, then the services of this library under Service, by their class
// names. Idempotent.
void RegisterServiceTypes();

}  // namespace Geartide::Tools
