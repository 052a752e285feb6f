#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/MaskableType.h"
#include "UIFramework/Element/StencilMasking.h"

namespace Engine {
class MeshRenderer;
}

namespace Brannock::UI {

// Stencil masking for an object that has a mesh renderer but is no graphic (no mesh or colour of
// its own). Its default material, shown whenever the stencil is cleared, is the one code gives it
// through SetDefaultMaterial; without one, clearing leaves the renderer with no material.
class MaskableObject : public Element {
    ENGINE_COMPONENT(MaskableObject)

public:
    MaskableObject() = default;
    MaskableObject(const MaskableObject& other) : Element(other), _stencil(other._stencil) {}
    ~MaskableObject() override;

    UI::MaskableType MaskableType() const { return _stencil.MaskableType(); }
    void SetMaskableType(UI::MaskableType type);
    int32_t StencilValue() const { return _stencil.StencilValue(); }
    const std::shared_ptr<Engine::Material>& MaskMaterial() const { return _stencil.MaskMaterial(); }
    Engine::MeshRenderer* InternalMeshRenderer();

    virtual std::shared_ptr<Engine::Material> DefaultMaterial() { return _defaultMaterialInternal; }
    // Kept only when the material has the stencil properties.
    virtual void SetDefaultMaterial(std::shared_ptr<Engine::Material> material);

    void SetStencil();
    void ClearStencil();
    // SetStencil unless always visible.
    void UpdateStencil();
    void ChangeVisibility() { UpdateStencil(); }

    // Fields: _maskableType.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnEnable() override { SetStencil(); }
    void OnDisable() override { ClearStencil(); }
    void OnTransformParentChanged() override { SetStencil(); }

private:
    StencilMasking _stencil;
    std::shared_ptr<Engine::Material> _defaultMaterialInternal;
    Engine::Ref<Engine::MeshRenderer> _internalMeshRenderer;
};

}  // namespace Brannock::UI
