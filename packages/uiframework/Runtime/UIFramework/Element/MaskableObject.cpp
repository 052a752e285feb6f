/*
 * Forwards the stencil work of a plain object to its StencilMasking, supplying the transform, the
 * renderer and the default material at each call. The renderer is looked up on first use and then
 * kept.
 */
#include "UIFramework/Element/MaskableObject.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Utilities/StencilMaterialHelper.h"

namespace Brannock::UI {

MaskableObject::~MaskableObject() = default;

void MaskableObject::SetMaskableType(UI::MaskableType type) {
    // The type goes in first because SetStencil chooses by it. SetStencil is called even for an
    // always visible type, where it clears the variant held so far; UpdateStencil would skip that
    // case.
    _stencil.SetMaskableType(type);
    SetStencil();
}

Engine::MeshRenderer* MaskableObject::InternalMeshRenderer() {
    if (!_internalMeshRenderer.ControlBlock()) _internalMeshRenderer = GetComponent<Engine::MeshRenderer>();
    return _internalMeshRenderer.Get();
}

void MaskableObject::SetDefaultMaterial(std::shared_ptr<Engine::Material> material) {
    if (StencilMaterialHelper::IsMaterialHaveStencilProps(material.get())) _defaultMaterialInternal = std::move(material);
}

void MaskableObject::SetStencil() { _stencil.Set(GetTransform(), InternalMeshRenderer(), DefaultMaterial()); }

void MaskableObject::ClearStencil() { _stencil.Clear(InternalMeshRenderer(), DefaultMaterial()); }

void MaskableObject::UpdateStencil() {
    if (_stencil.MaskableType() != UI::MaskableType::AlwaysVisible) SetStencil();
}

void MaskableObject::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    UI::MaskableType type = _stencil.MaskableType();
    // Stores the type without touching the renderer; it takes effect at the next SetStencil, for
    // example on enabling.
    if (reader.Read(fields, "_maskableType", type)) _stencil.SetMaskableType(type);
}

}  // namespace Brannock::UI
