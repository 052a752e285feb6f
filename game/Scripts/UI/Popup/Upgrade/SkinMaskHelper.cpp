/*
 * Gives one card its own copies of two source materials, both stamped with the same stencil
 * number, and puts them on the mask renderer and on the renderers below the container. The sources
 * come from the template data and are not modified; the copies are held from SetupMaterials until
 * Clear.
 */
#include "Scripts/UI/Popup/Upgrade/SkinMaskHelper.h"

#include "Engine/Rendering/MaterialField.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide::UI::Upgrade {

namespace {

// Copying keeps the stencil number local to one card; set on the shared source, it would change
// for each user of that source. A null source yields a default material, so the result is never
// null.
std::shared_ptr<Engine::Material> CopyWithStencil(const std::shared_ptr<Engine::Material>& source, int index) {
    auto copy = source ? std::make_shared<Engine::Material>(*source) : std::make_shared<Engine::Material>();
    copy->SetInt(SkinMaskHelper::StencilRef, index);
    return copy;
}

}  // namespace

SkinMaskHelper::SkinMaskHelper(const SkinMaskHelper& other)
    : Behaviour(other),
      _skinContainer(other._skinContainer),
      _maskRenderer(other._maskRenderer),
      _maskMaterialSource(other._maskMaterialSource),
      _skinMaterialSource(other._skinMaterialSource) {}

SkinMaskHelper::~SkinMaskHelper() = default;

void SkinMaskHelper::SetupMaterials(int index) {
    _maskMaterial = CopyWithStencil(_maskMaterialSource, index);
    _skinMaterial = CopyWithStencil(_skinMaterialSource, index);
    // One copy goes to each renderer found, so a model with several meshes shares a single
    // material.
    if (Engine::SceneObject* container = _skinContainer.Get())
        for (auto* renderer : container->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->SetSharedMaterial(_skinMaterial);
    if (auto* mask = _maskRenderer.Get()) mask->SetSharedMaterial(_maskMaterial);
}

// Only this helper's hold is dropped; the renderers are not touched here.
void SkinMaskHelper::Clear() {
    _maskMaterial.reset();
    _skinMaterial.reset();
}

void SkinMaskHelper::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_skinContainer", _skinContainer);
    reader.ReadRef(fields, "_maskRenderer", _maskRenderer);
    Engine::ReadMaterialField(fields, "_maskMaterialSource", reader, _maskMaterialSource);
    Engine::ReadMaterialField(fields, "_skinMaterialSource", reader, _skinMaterialSource);
}

void SkinMaskHelper::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_skinContainer, _maskRenderer);
}

}  // namespace Geartide::UI::Upgrade
