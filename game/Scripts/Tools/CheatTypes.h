#pragma once

namespace Geartide::Tools {

// The debug options' service by its short name. Idempotent.
void RegisterCheatTypes();

}  // namespace Geartide::Tools
