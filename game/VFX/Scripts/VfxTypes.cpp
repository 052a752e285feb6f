/*
 * Registers the feature toggler and the blur with the engine's component registry through one
 * function.
 */
#include "VFX/Scripts/VfxTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "VFX/Scripts/Blur.h"
#include "VFX/Scripts/RenderFeatureToggler.h"

namespace Geartide {

void RegisterVfxTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::RenderFeatureToggler);
    ENGINE_REGISTER_COMPONENT(Geartide::Blur);
}

}  // namespace Geartide
