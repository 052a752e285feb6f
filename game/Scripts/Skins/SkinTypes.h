#pragma once

namespace Geartide {

// Registers the skin service and the two skin config assets. Idempotent.
void RegisterSkinTypes();

}  // namespace Geartide
