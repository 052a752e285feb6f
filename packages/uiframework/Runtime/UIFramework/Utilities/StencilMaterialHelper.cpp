/*
 * Tells whether a material can take part in stencil masking by asking it for six shader properties
 * by name.
 */
#include "UIFramework/Utilities/StencilMaterialHelper.h"

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Material.h"

namespace Brannock::UI {

bool StencilMaterialHelper::IsMaterialHaveStencilProps(const Engine::Material* material) {
    if (!material) return false;
    for (const char* name :
         {"_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask", "_StencilWriteMask", "_ColorMask"}) {
        if (!material->HasProperty(name)) {
            Engine::Debug::LogWarning("Material " + material->Name() +
                                      " doesn't have required stencil properties, mask modes will use default material");
            // The first missing name settles the answer, so a material lacking several still logs
            // one warning per call.
            return false;
        }
    }
    return true;
}

}  // namespace Brannock::UI
