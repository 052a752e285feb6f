#pragma once

#include <memory>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Draws its object's mesh filter's mesh with a material and a property block laid over it.
// The shared material may be shared by many renderers; Material() gives this renderer its own copy
// (made on first read and then kept) so that changes to it touch no other renderer.
class MeshRenderer final : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)

public:
    MeshRenderer() = default;
    // The copy shows the same materials; a per-renderer copy stays the original's, so the clone
    // makes its own on its first Material() read.
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material) { _sharedMaterial = std::move(material); }
    // This renderer's own material: a copy of the shared one named "<name> (Instance)", made on first
    // read and shown from then on. Null while there is no shared material.
    const std::shared_ptr<Engine::Material>& Material();
    // Shows the material as this renderer's own (no copy is made).
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    // Every material slot in draw order: the shared material, then the extra passes (an overlay
    // such as a glow). Setting them makes the first the shared material.
    std::vector<std::shared_ptr<Engine::Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);

    bool HasPropertyBlock() const { return !_propertyBlock.IsEmpty(); }
    // Copies the block's values; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    const MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }

    ShadowCastingMode ShadowCasting() const { return _shadowCasting; }
    void SetShadowCasting(ShadowCastingMode mode) { _shadowCasting = mode; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

    // Fields: those of Renderer, material (the path of a built-in material resource, or null) and
    // extraMaterials (an array of such paths).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    std::shared_ptr<Engine::Material> _sharedMaterial;
    // The per-renderer copy; it is this renderer's only while it is the shared material too.
    std::shared_ptr<Engine::Material> _instance;
    std::vector<std::shared_ptr<Engine::Material>> _extraMaterials;
    MaterialPropertyBlock _propertyBlock;
    ShadowCastingMode _shadowCasting = ShadowCastingMode::On;
    bool _receiveShadows = true;
};

}  // namespace Engine
