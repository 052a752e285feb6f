/*
 * Manages a mesh renderer's material slots and its private material copy. Slot 0 is the shared
 * material and the later slots are the extra ones. Setting or loading slot 0 leaves _instance
 * alone, and the mismatch between the two is what tells Material() to make a new copy.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include <iterator>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/MaterialField.h"

namespace Engine {

// _instance is left out on purpose and starts null; copying it would make both renderers treat one
// material as their own.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Renderer(other),
      _sharedMaterial(other._sharedMaterial),
      _extraMaterials(other._extraMaterials),
      _propertyBlock(other._propertyBlock),
      _shadowCasting(other._shadowCasting),
      _receiveShadows(other._receiveShadows) {}

MeshRenderer::~MeshRenderer() = default;

const std::shared_ptr<Material>& MeshRenderer::Material() {
    // Equal pointers mean the copy is already in use, so repeated calls return it without copying
    // again.
    if (_sharedMaterial && _instance != _sharedMaterial) {
        _instance = std::make_shared<Engine::Material>(*_sharedMaterial);
        _instance->SetName(_sharedMaterial->Name() + " (Instance)");
        _sharedMaterial = _instance;
    }
    return _sharedMaterial;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    _sharedMaterial = std::move(material);
    // Matching the two pointers marks the given material as already owned, which stops Material()
    // from copying it.
    _instance = _sharedMaterial;
}

void MeshRenderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Renderer::ReadFields(fields, reader);
    ReadMaterialField(fields, "material", reader, _sharedMaterial);
    ReadMaterialsField(fields, "extraMaterials", reader, _extraMaterials);
}

std::vector<std::shared_ptr<Engine::Material>> MeshRenderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Engine::Material>> slots{_sharedMaterial};
    slots.insert(slots.end(), _extraMaterials.begin(), _extraMaterials.end());
    return slots;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    // An empty list has no front to move from, so it is handled first and clears all slots.
    if (materials.empty()) {
        _sharedMaterial.reset();
        _extraMaterials.clear();
        return;
    }
    _sharedMaterial = std::move(materials.front());
    _extraMaterials.assign(std::make_move_iterator(materials.begin() + 1), std::make_move_iterator(materials.end()));
}

}  // namespace Engine
