#pragma once

namespace Geartide::Vfx {

// Registers the components of the world effects and the flying currency.
void RegisterWorldVfxTypes();

}  // namespace Geartide::Vfx
