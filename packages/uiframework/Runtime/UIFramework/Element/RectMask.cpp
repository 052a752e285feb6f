/*
 * Draws a rectangle into the stencil buffer under a bit pattern taken from its nesting depth.
 * Build first makes the stencil variant, when asked to, and then fills the quad and writes the
 * texture and softness into the material the renderer holds at that point. The variant comes from
 * a shared cache, so each one added is given back, either when the next replaces it or on
 * destruction.
 */
#include "UIFramework/Element/RectMask.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Rendering/StencilMaterial.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Element/RectMaskUtilities.h"

namespace Brannock::UI {

// The variant is deliberately left out of the copy: both masks would otherwise give back the same
// single Add.
RectMask::RectMask(const RectMask& other)
    : BaseMask(other), _sprite(other._sprite), _showSpriteGraphic(other._showSpriteGraphic), _softness(other._softness) {}

RectMask::~RectMask() = default;

void RectMask::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    _sprite = std::move(sprite);
    Build(true);
}

void RectMask::SetShowSpriteGraphic(bool show) {
    _showSpriteGraphic = show;
    Build(true);
}

void RectMask::SetSoftness(float softness) {
    _softness = std::clamp(softness, 0.01f, 1.0f);
    Build(true);
}

std::shared_ptr<Engine::Texture> RectMask::Texture() const {
    return _sprite ? _sprite->Texture() : Engine::Texture::WhiteTexture();
}

void RectMask::Build(bool needRecalculateStencil) {
    Engine::Mesh& mesh = SharedMesh();
    // The stencil comes before FillMesh, since FillMesh writes its properties into the material
    // that CalculateStencil puts on the renderer.
    if (needRecalculateStencil) CalculateStencil();
    FillMesh(mesh, 0);
}

void RectMask::CalculateStencil() {
    UseSharedMaterial(MaterialPath, "StencilMaskCutoff");
    Engine::MeshRenderer* renderer = MeshRenderer();
    // The remainder keeps the shifts below within 32 bits, as a shift by 32 or more is undefined.
    const uint32_t depth = static_cast<uint32_t>(
                               RectMaskUtilities::GetStencilDepth(GetTransform(),
                                                                  RectMaskUtilities::FindRootRectScaler(GetTransform()))) %
                           32u;
    // One bit for each enclosing level: at depth 2, below is 3 and the reference is 7, so this
    // mask adds bit 4 to those above it. At depth 0 they are 0 and 1.
    const uint32_t below = (1u << depth) - 1u;
    const int reference = static_cast<int>((1u << depth) | below);
    // With the graphic hidden the colour mask is None, yet the quad is still drawn, because
    // drawing is what writes the stencil.
    auto variant = Engine::StencilMaterial::Add(
        renderer->SharedMaterial(), reference, Engine::StencilOp::Replace, Engine::CompareFunction::Always,
        _showSpriteGraphic ? Engine::ColorWriteMask::All : Engine::ColorWriteMask::None, static_cast<int>(below),
        reference);
    // Added before the old one goes, so that the same variant asked again stays alive.
    Engine::StencilMaterial::Remove(_mMaskMaterial);
    _mMaskMaterial = variant;
    renderer->SetMaterial(std::move(variant));
}

void RectMask::FillMesh(Engine::Mesh& mesh, float depth) {
    BaseMask::FillMesh(mesh, depth);
    const auto& material = MeshRenderer()->SharedMaterial();
    if (!material) return;
    material->SetTexture(MainTexProperty, Texture());
    // The default softness of 0.1 arrives as 1 after the factor; without a sprite a fixed 0.01 is
    // written and the factor is not applied.
    material->SetFloat(SoftnessProperty, IsSpriteMissing() ? 0.01f : _softness * SoftnessFactor);
}

void RectMask::OnDestroy() {
    Engine::StencilMaterial::Remove(_mMaskMaterial);
    _mMaskMaterial.reset();
    BaseMask::OnDestroy();
}

void RectMask::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseMask::ReadFields(fields, reader);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_sprite", reader, _sprite);
    reader.Read(fields, "_showSpriteGraphic", _showSpriteGraphic);
    if (reader.Read(fields, "_softness", _softness)) _softness = std::clamp(_softness, 0.01f, 1.0f);
}

}  // namespace Brannock::UI
