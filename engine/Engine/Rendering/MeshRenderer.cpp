#include "Engine/Rendering/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Renderer(other),
      _sharedMaterial(other._sharedMaterial),
      _propertyBlock(other._propertyBlock),
      _shadowCasting(other._shadowCasting),
      _receiveShadows(other._receiveShadows) {}

MeshRenderer::~MeshRenderer() = default;

const std::shared_ptr<Material>& MeshRenderer::Material() {
    if (_sharedMaterial && _instance != _sharedMaterial) {
        _instance = std::make_shared<Engine::Material>(*_sharedMaterial);
        _instance->SetName(_sharedMaterial->Name() + " (Instance)");
        _sharedMaterial = _instance;
    }
    return _sharedMaterial;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    _sharedMaterial = std::move(material);
    _instance = _sharedMaterial;
}

void MeshRenderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Renderer::ReadFields(fields, reader);
    auto it = fields.find("material");
    if (it == fields.end()) return;
    if (it->is_null()) {
        _sharedMaterial.reset();
    } else if (!it->is_string()) {
        reader.LogError("field 'material' must be the path of a material resource");
    } else if (auto material = Resources::Load<Engine::Material>(it->get<std::string>())) {
        _sharedMaterial = std::move(material);
    } else {
        reader.LogError("the material '" + it->get<std::string>() + "' is missing");
    }
}

}  // namespace Engine
