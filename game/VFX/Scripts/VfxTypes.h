#pragma once

namespace Geartide {

// The screen-effect components, by their short names.
void RegisterVfxTypes();

}  // namespace Geartide
