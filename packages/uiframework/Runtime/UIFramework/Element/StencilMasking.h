#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Rendering/Material.h"
#include "UIFramework/Element/MaskableType.h"

namespace Engine {
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Brannock::UI {

// The stencil state of something masked by the rectangle masks above it: its maskable type, the
// mask depth last found and the stencil variant it holds. Graphics and maskable objects share it.
class StencilMasking {
public:
    StencilMasking() = default;
    // A copy keeps the type and holds no variant.
    StencilMasking(const StencilMasking& other) : _maskableType(other._maskableType) {}
    StencilMasking& operator=(const StencilMasking&) = delete;

    UI::MaskableType MaskableType() const { return _maskableType; }
    void SetMaskableType(UI::MaskableType type) { _maskableType = type; }
    int32_t StencilValue() const { return _stencilValue; }
    const std::shared_ptr<Engine::Material>& MaskMaterial() const { return _maskMaterial; }

    // Finds the depth of node among the enabled masks up to its root scaler and shows the matching
    // variant on the renderer (giving it defaultMaterial first when it has no material); always
    // visible, or at depth 0, it clears instead.
    void Set(Engine::Transform* node, Engine::MeshRenderer* renderer,
             const std::shared_ptr<Engine::Material>& defaultMaterial);
    // Gives the held variant back to the cache and shows defaultMaterial.
    void Clear(Engine::MeshRenderer* renderer, const std::shared_ptr<Engine::Material>& defaultMaterial);

private:
    UI::MaskableType _maskableType = UI::MaskableType::AlwaysVisible;
    int32_t _stencilValue = 0;
    std::shared_ptr<Engine::Material> _maskMaterial;
};

}  // namespace Brannock::UI
