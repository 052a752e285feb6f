#pragma once

namespace Geartide::Tools {

// Registers the services of this library under Service, by their class names. Idempotent.
void RegisterServiceTypes();

}  // namespace Geartide::Tools
