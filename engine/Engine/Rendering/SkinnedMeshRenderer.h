#pragma once

#include <memory>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Draws a model's mesh bent by its bones, with a list of material slots (an extra slot past the
// mesh's own draws it once more, as an outline pass does).
class SkinnedMeshRenderer final : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)

public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    // The material slots in order; the materials may be shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _sharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        _sharedMaterials = std::move(materials);
    }

    // Fields: those of Renderer and materials (an array of built-in material paths or nulls).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    std::vector<std::shared_ptr<Material>> _sharedMaterials;
};

}  // namespace Engine
