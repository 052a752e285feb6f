#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/MaskableType.h"
#include "UIFramework/Element/StencilMasking.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Brannock::UI {

// The base of the framework's mesh-drawn graphics. It owns a dynamic mesh shown through its
// object's mesh filter and renderer (both added when missing), a byte colour and a default
// material. A graphic rebuilds its mesh at once, inside the write that changed it: there is no
// dirty flag and no deferred queue. By its maskable type it shows only inside or only outside the
// rectangle masks above it.
class GraphicsObject : public Element {
public:
    // The copy keeps the colour, the maskable type and the default material; it builds its own mesh
    // and finds its own components.
    GraphicsObject(const GraphicsObject& other);
    ~GraphicsObject() override;

    // The object's renderer, looked up on validation when missing.
    Engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    // Made on first read, marked dynamic.
    Engine::Mesh* Mesh();
    bool IsMeshValid() const { return _mesh != nullptr; }
    std::shared_ptr<Engine::Material> RenderSharedMaterial();
    // The renderer's own copy of its material.
    std::shared_ptr<Engine::Material> RenderMaterial();
    // Looked up on first use, added when the object has none.
    Engine::MeshFilter* MeshFilter();
    // The renderer stencil work goes through, looked up once.
    Engine::MeshRenderer* InternalMeshRenderer();

    UI::MaskableType MaskableType() const { return _stencil.MaskableType(); }
    // Stores the type and recomputes the stencil.
    void SetMaskableType(UI::MaskableType type);
    // The mask depth found by the last stencil update.
    int32_t StencilValue() const { return _stencil.StencilValue(); }
    // The stencil variant held now, or null.
    const std::shared_ptr<Engine::Material>& MaskMaterial() const { return _stencil.MaskMaterial(); }

    virtual Engine::Color32 Color() const = 0;
    // Stores the colour and rebuilds when it changed.
    virtual void SetColor(const Engine::Color32& color) = 0;
    virtual std::shared_ptr<Engine::Material> DefaultMaterial();
    // Kept only when the material has the stencil properties.
    virtual void SetDefaultMaterial(std::shared_ptr<Engine::Material> material);
    // Regenerates the mesh and hands it to the renderer.
    virtual void Rebuild() = 0;

    void SetStencil();
    void ClearStencil();
    // SetStencil unless always visible; rebuilds end with it.
    void UpdateStencil();

    // Fields: _color ([r, g, b, a] bytes), _maskableType.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    GraphicsObject() = default;

    // The rect node and the renderer are added when missing; then validation and the stencil.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    // Finds the renderer, switches its shadows off and rebuilds.
    virtual void OnObjectValidate();
    // Makes the mesh the mesh filter's; a rebuild ends with it once the mesh is filled.
    void ShowMesh();

    Engine::Color32 _color = Engine::Color32::White();

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::shared_ptr<Engine::Material> _defaultMaterialInternal;
    StencilMasking _stencil;
    Engine::Ref<Engine::MeshRenderer> _internalMeshRenderer;
};

}  // namespace Brannock::UI
