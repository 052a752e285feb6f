/*
 * Puts the FlyingCurrency component into the engine's type registry with one explicit call.
 */
#include "Scripts/VFX/WorldVfxTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/VFX/FlyingCurrency/FlyingCurrency.h"

namespace Geartide::Vfx {

void RegisterWorldVfxTypes() { ENGINE_REGISTER_COMPONENT(Geartide::Vfx::FlyingCurrency); }

}  // namespace Geartide::Vfx
