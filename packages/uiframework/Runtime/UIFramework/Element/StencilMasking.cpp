/*
 * Turns the mask depth above a node into a stencil test on its renderer. Set finds the depth, then
 * either clears or swaps in a cached variant that compares the stencil with the pattern the masks
 * wrote. The object owns one Add of the variant it holds, and both Set and Clear give back the
 * previous one.
 */
#include "UIFramework/Element/StencilMasking.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/StencilMaterial.h"
#include "UIFramework/Element/RectMaskUtilities.h"

namespace Brannock::UI {

void StencilMasking::Set(Engine::Transform* node, Engine::MeshRenderer* renderer,
                         const std::shared_ptr<Engine::Material>& defaultMaterial) {
    if (_maskableType == UI::MaskableType::AlwaysVisible) {
        _stencilValue = 0;
        Clear(renderer, defaultMaterial);
        return;
    }
    _stencilValue = RectMaskUtilities::GetStencilDepth(node, RectMaskUtilities::FindRootRectScaler(node));
    // No mask above means nothing to test against, so even a graphic visible only inside a mask
    // shows unmasked.
    if (_stencilValue == 0) {
        Clear(renderer, defaultMaterial);
        return;
    }
    // Without a renderer the new depth is kept, but the variant held stays as it was.
    if (!renderer) return;
    if (!renderer->SharedMaterial()) renderer->SetSharedMaterial(defaultMaterial);
    // 2^depth − 1: every mask level above has set its own bit.
    const int id = static_cast<int>((1u << (static_cast<uint32_t>(_stencilValue) % 32u)) - 1u);
    // Under two nested masks the id is 3, the value the inner one writes. Equal therefore needs
    // both masks to cover the pixel, while NotEqual also passes where only the outer one does.
    const auto compare = _maskableType == UI::MaskableType::VisibleOnlyInsideMask ? Engine::CompareFunction::Equal
                                                                                    : Engine::CompareFunction::NotEqual;
    // Keep leaves the stencil as the masks wrote it, so graphics drawn later test against the same
    // values.
    auto variant = Engine::StencilMaterial::Add(renderer->SharedMaterial(), id, Engine::StencilOp::Keep, compare,
                                                Engine::ColorWriteMask::All, id, 0);
    // Added before the old one goes, so that a variant kept at the same depth stays alive.
    Engine::StencilMaterial::Remove(_maskMaterial);
    _maskMaterial = variant;
    renderer->SetSharedMaterial(std::move(variant));
}

// Can be called with nothing held or without a renderer; the variant is given back either way.
void StencilMasking::Clear(Engine::MeshRenderer* renderer, const std::shared_ptr<Engine::Material>& defaultMaterial) {
    Engine::StencilMaterial::Remove(_maskMaterial);
    _maskMaterial.reset();
    if (renderer) renderer->SetSharedMaterial(defaultMaterial);
}

}  // namespace Brannock::UI
