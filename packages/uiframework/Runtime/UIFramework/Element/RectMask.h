#pragma once

#include <memory>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "UIFramework/Element/BaseMask.h"

namespace Brannock::UI {

// A stencil mask: its quad writes 2^(d+1) − 1 into the stencil over its rect, d being the enabled
// rectangle masks above it, so that graphics below it can show only inside or only outside it.
// It draws with a stencil variant of "Materials/StencilMaskCutoff", which cuts by its sprite's
// alpha. Graphics below are not told when a mask changes; they see it at their next stencil update.
class RectMask : public BaseMask {
    ENGINE_COMPONENT(RectMask)

public:
    static constexpr const char* MaterialPath = "Materials/StencilMaskCutoff";
    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* SoftnessProperty = "_Softness";
    static constexpr float SoftnessFactor = 10.0f;

    RectMask() = default;
    // The copy holds no variant of its own until it builds.
    RectMask(const RectMask& other);
    ~RectMask() override;

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    bool ShowSpriteGraphic() const { return _showSpriteGraphic; }
    float Softness() const { return _softness; }
    // The writes rebuild the mask with its stencil; the softness is clamped to 0.01..1.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetShowSpriteGraphic(bool show);
    void SetSoftness(float softness);

    bool IsSpriteMissing() const { return !_sprite; }
    // The sprite's texture; the white texture without sprite.
    std::shared_ptr<Engine::Texture> Texture() const;
    // The stencil variant held now, or null.
    const std::shared_ptr<Engine::Material>& MaskMaterial() const { return _mMaskMaterial; }

    void Build() override { Build(true); }
    void Build(bool needRecalculateStencil);
    void CalculateStencil();
    // The base quad at z 0; then the texture and the softness go into the renderer's material.
    void FillMesh(Engine::Mesh& mesh, float depth) override;

    // Fields: _sprite ("<atlas tag>/<sprite name>"), _showSpriteGraphic, _softness.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnEnable() override { Build(true); }
    void OnTransformParentChanged() override { Build(true); }
    // Only the quad follows a new size; the stencil stays.
    void OnRectSizeChanged() override { Build(false); }
    // Also gives its variant back at once: a destroyed mask never recalculates.
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    bool _showSpriteGraphic = false;
    float _softness = 0.1f;
    std::shared_ptr<Engine::Material> _mMaskMaterial;
};

}  // namespace Brannock::UI
