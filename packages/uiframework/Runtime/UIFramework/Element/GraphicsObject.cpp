/*
 * Manages the mesh, renderer and stencil state that drawn UI elements share, and leaves the mesh's
 * shape to the subclass's Rebuild. Waking and enabling both validate, which finds the renderer and
 * rebuilds, and then apply the stencil; disabling and destroying clear it. Two renderer references
 * are kept: one filled by validation and one looked up on demand for stencil work.
 */
#include "UIFramework/Element/GraphicsObject.h"

#include <nlohmann/json.hpp>

#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Utilities/StencilMaterialHelper.h"

namespace Brannock::UI {

// The mesh and the component references are left empty on purpose: sharing the mesh would let one
// graphic's rebuild overwrite the other's shape.
GraphicsObject::GraphicsObject(const GraphicsObject& other)
    : Element(other),
      _color(other._color),
      _defaultMaterialInternal(other._defaultMaterialInternal),
      _stencil(other._stencil) {}

GraphicsObject::~GraphicsObject() = default;

Engine::Mesh* GraphicsObject::Mesh() {
    if (!_mesh) {
        _mesh = std::make_shared<Engine::Mesh>();
        _mesh->MarkDynamic();
    }
    return _mesh.get();
}

void GraphicsObject::ShowMesh() {
    // Called for its effect: it makes _mesh if there is none, so the filter is not handed null.
    Mesh();
    MeshFilter()->SetSharedMesh(_mesh);
}

std::shared_ptr<Engine::Material> GraphicsObject::RenderSharedMaterial() {
    Engine::MeshRenderer* r = MeshRenderer();
    return r ? r->SharedMaterial() : nullptr;
}

std::shared_ptr<Engine::Material> GraphicsObject::RenderMaterial() {
    Engine::MeshRenderer* r = MeshRenderer();
    return r ? r->Material() : nullptr;
}

Engine::MeshFilter* GraphicsObject::MeshFilter() {
    if (Engine::MeshFilter* f = _meshFilter.Get()) return f;
    Engine::SceneObject* o = GetSceneObject();
    Engine::MeshFilter* f = o->GetComponent<Engine::MeshFilter>();
    if (!f) f = o->AddComponent<Engine::MeshFilter>();
    _meshFilter = f;
    return f;
}

Engine::MeshRenderer* GraphicsObject::InternalMeshRenderer() {
    // Tests whether the reference was ever bound, not whether its target is alive, so a destroyed
    // renderer is not searched for again.
    if (!_internalMeshRenderer.ControlBlock()) _internalMeshRenderer = GetComponent<Engine::MeshRenderer>();
    return _internalMeshRenderer.Get();
}

void GraphicsObject::SetMaskableType(UI::MaskableType type) {
    _stencil.SetMaskableType(type);
    SetStencil();
}

std::shared_ptr<Engine::Material> GraphicsObject::DefaultMaterial() { return _defaultMaterialInternal; }

void GraphicsObject::SetDefaultMaterial(std::shared_ptr<Engine::Material> material) {
    // A material without the stencil properties is ignored and the former default stays.
    if (StencilMaterialHelper::IsMaterialHaveStencilProps(material.get())) _defaultMaterialInternal = std::move(material);
}

// DefaultMaterial is virtual, so the stencil works from whatever material the subclass supplies.
void GraphicsObject::SetStencil() { _stencil.Set(GetTransform(), InternalMeshRenderer(), DefaultMaterial()); }

void GraphicsObject::ClearStencil() { _stencil.Clear(InternalMeshRenderer(), DefaultMaterial()); }

void GraphicsObject::UpdateStencil() {
    if (_stencil.MaskableType() != UI::MaskableType::AlwaysVisible) SetStencil();
}

void GraphicsObject::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.Read(fields, "_color", _color);
    UI::MaskableType type = _stencil.MaskableType();
    // Stores the type without touching the stencil; Awake and OnEnable apply it later.
    if (reader.Read(fields, "_maskableType", type)) _stencil.SetMaskableType(type);
}

void GraphicsObject::Awake() {
    // The renderer must exist before OnObjectValidate looks for it, and the stencil is set once
    // the first mesh is built.
    Element::Awake();
    // A graphic draws through a renderer on its own object, as if it required one.
    if (!GetComponent<Engine::MeshRenderer>()) GetSceneObject()->AddComponent<Engine::MeshRenderer>();
    OnObjectValidate();
    SetStencil();
}

void GraphicsObject::OnEnable() {
    OnObjectValidate();
    SetStencil();
}

void GraphicsObject::OnDisable() { ClearStencil(); }

void GraphicsObject::OnDestroy() { ClearStencil(); }

// The masks above the object may differ under the new parent, so the stencil is worked out again.
void GraphicsObject::OnTransformParentChanged() { SetStencil(); }

void GraphicsObject::OnObjectValidate() {
    // MeshRenderer() just returns this reference, so it stays null until validation has run.
    if (!_meshRenderer) _meshRenderer = GetComponent<Engine::MeshRenderer>();
    if (Engine::MeshRenderer* r = _meshRenderer.Get()) {
        r->SetShadowCasting(Engine::ShadowCastingMode::Off);
        r->SetReceiveShadows(false);
    }
    Rebuild();
}

}  // namespace Brannock::UI
