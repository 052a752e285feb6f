#pragma once

namespace Engine {
class Material;
}

namespace Brannock::UI {

class StencilMaterialHelper {
public:
    StencilMaterialHelper() = delete;

    // The six stencil properties a mask needs are all there. Null answers false quietly; a
    // material lacking one logs a warning naming it.
    static bool IsMaterialHaveStencilProps(const Engine::Material* material);
};

}  // namespace Brannock::UI
