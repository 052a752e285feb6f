#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class MeshRenderer;
class SceneObject;
}  // namespace Engine

namespace Geartide::UI::Upgrade {

// Draws a skin card's model only inside its own mask: the card's mask and model get copies of the
// two materials whose stencil reference is the card's index. Fields: _skinContainer,
// _maskRenderer, _maskMaterialSource, _skinMaterialSource.
class SkinMaskHelper final : public Engine::Behaviour {
    ENGINE_COMPONENT(SkinMaskHelper)

public:
    static constexpr const char* StencilRef = "_StencilRef";

    SkinMaskHelper() = default;
    // A copy has the template's sources and no copies of its own.
    SkinMaskHelper(const SkinMaskHelper& other);
    ~SkinMaskHelper() override;

    // The model must already be under the container.
    void SetupMaterials(int index);
    void Clear();

    const std::shared_ptr<Engine::Material>& MaskMaterial() const { return _maskMaterial; }
    const std::shared_ptr<Engine::Material>& SkinMaterial() const { return _skinMaterial; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Engine::SceneObject> _skinContainer;
    Engine::Ref<Engine::MeshRenderer> _maskRenderer;
    std::shared_ptr<Engine::Material> _maskMaterialSource;
    std::shared_ptr<Engine::Material> _skinMaterialSource;
    std::shared_ptr<Engine::Material> _maskMaterial;
    std::shared_ptr<Engine::Material> _skinMaterial;
};

}  // namespace Geartide::UI::Upgrade
