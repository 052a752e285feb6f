#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "UIFramework/Element/GraphicsObject.h"
#include "UIFramework/Element/VertexBuilder.h"

namespace Engine {
class SpriteAtlas;
}

namespace Brannock::UI {

class Image;

// What an image joins while it sits below it: the images group, which lives above the elements.
class IImageGroup {
public:
    virtual ~IImageGroup() = default;
    virtual void Join(Image& image) = 0;
    virtual void Leave(Image& image) = 0;
};

// The framework's sprite graphic: a mesh built from a sprite in one of its layouts, or a plain
// quad of its colour without a sprite. Every write that changes the mesh rebuilds it at once, as
// do a change of the rect's size and enabling. Coordinates are the element's local units with the
// pivot at the origin.
class Image : public GraphicsObject {
    ENGINE_COMPONENT(Image)

public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, SlicedFilled = 2, Tiled = 3, Filled = 4 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4,
                                      BothAxis = 5 };
    enum class FillDirection : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };
    // What the fill origin number means for each fill method.
    enum class OriginHorizontal : int32_t { Left = 0, Right = 1, Center = 2 };
    enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };
    enum class Origin90 : int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 : int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 : int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* DefaultMaterialPath = "Materials/ImageDefault";

    Image() = default;
    Image(const Image& other) = default;
    ~Image() override;

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    // Rebuilds when changed; then, whatever changed, tracks a sprite whose atlas is not bound yet.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    Type ImageType() const { return _type; }
    void SetImageType(Type type);
    Engine::Color32 Color() const override { return _color; }
    void SetColor(const Engine::Color32& color) override;
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool UseSpriteMesh() const { return _useSpriteMesh; }
    void SetUseSpriteMesh(bool use);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip);

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; rebuilds when changed.
    void SetFillAmount(float amount);
    float FillAmountY() const { return _fillAmountY; }
    void SetFillAmountY(float amount);
    glm::vec2 FillAmountVector() const { return {_fillAmount, _fillAmountY}; }
    // Stores both as given, unclamped, and always rebuilds.
    void SetFillAmountVector(const glm::vec2& amounts);
    glm::vec2 FillOffset() const { return {_fillOffsetX, _fillOffsetY}; }
    // The offset writes store and always rebuild.
    void SetFillOffset(const glm::vec2& offset);
    float FillOffsetX() const { return _fillOffsetX; }
    void SetFillOffsetX(float offset);
    float FillOffsetY() const { return _fillOffsetY; }
    void SetFillOffsetY(float offset);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    bool UseCustomBorder() const { return _useCustomBorder; }
    // Only stored: the next rebuild uses it.
    void SetUseCustomBorder(bool use) { _useCustomBorder = use; }
    // Left, bottom, right, top, in sprite pixels.
    const glm::vec4& CustomBorder() const { return _customBorder; }
    // The custom border as fractions of the sprite's texture rect (not placed in the atlas);
    // (0, 0, 1, 1) without sprite.
    glm::vec4 CustomInnerUV() const;

    // The sprite's pixels per unit / 100; 1 without sprite.
    float PixelsPerUnit() const;
    float Ppu() const { return PixelsPerUnit() * _pixelsPerUnitMultiplier; }
    bool IsSpriteMissing() const { return !_sprite; }
    bool HasBorder() const;
    // The sprite's texture (null while its atlas is unbound); the white texture without sprite.
    std::shared_ptr<Engine::Texture> Texture() const;

    // The renderer's material; the default one until another is written.
    const std::shared_ptr<Engine::Material>& Material();
    // Shows the material and offers it as the default (kept there only with stencil properties).
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    // "Materials/ImageDefault" from the built-in resources, loaded once.
    std::shared_ptr<Engine::Material> DefaultMaterial() override;
    Engine::MaterialPropertyBlock& Block() { return _materialPropertyBlock; }

    int SortingOrder() const;
    void SetSortingOrder(int order);
    std::string SortingLayerName() const;
    // An empty name is ignored.
    void SetSortingLayerName(const std::string& name);

    // The sprite's rect size in pixels; the element's size without sprite.
    glm::vec2 NativeSize();
    // Sizes the element to NativeSize with its current anchors; nothing without sprite.
    void SetNativeSize();

    void Rebuild() override;

    // The group this image registered with when its parent last changed, or null.
    IImageGroup* Group() const { return dynamic_cast<IImageGroup*>(_runtime.group.Get()); }

    // Images whose sprite had no texture when written or enabled, waiting for their atlas; each
    // once, destroyed ones forgotten.
    static std::vector<Engine::Ref<Image>> TrackedTexturelessImages();

    // Fields: those of GraphicsObject and _sprite ("<atlas tag>/<sprite name>"), _material (a
    // material resource path), _type, _flipX, _flipY, _useSpriteMesh, _preserveAspect,
    // _inBorderFrame, _fillMethod, _fillOrigin, _fillCenter, _fillClockwise, _fillAmount,
    // _fillAmountY, _fillOffsetX, _fillOffsetY, _pixelsPerUnitMultiplier, _useCustomBorder,
    // _customBorder, _fillDirection.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnObjectValidate() override;
    void OnRectSizeChanged() override { Rebuild(); }
    // The stencil, then the membership of the nearest images group on this object or above.
    void OnTransformParentChanged() override;

private:
    // x0, y0, x1, y1 of the drawn area, for the simple quad and the filled layout.
    glm::vec4 DrawingDimensions(bool preserveAspect);
    void GenerateBlank();
    void GenerateSimple();
    void GenerateSimpleQuad();
    void GenerateSpriteMesh();
    void GenerateSliced();
    void GenerateSlicedFilled();
    void GenerateTiled();
    void GenerateFilled();

    // The nine-slice grid of the sliced layouts, moved onto the rect.
    struct SliceGrid {
        float x[4], y[4], u[4], v[4];
    };
    SliceGrid MakeSliceGrid();
    // The border (custom or the sprite's) in sprite pixels, and the inner texture corners with it.
    glm::vec4 ActiveBorder() const;
    glm::vec4 ActiveInnerUV() const;
    // The border in local units, scaled down so that borders wider than the rect meet in its middle.
    glm::vec4 AdjustedBorder();
    void AddFilledPiece(glm::vec4 rect, glm::vec4 uv, float fraction);

    void TrackSprite();
    void Untrack();
    static void RebuildImage(const Engine::SpriteAtlas& atlas);

    // What a copy must not take over: the builder's borrowed lists and the tracking.
    struct Runtime {
        VertexBuilder vertexBuilder;
        bool tracked = false;
        Engine::Ref<Engine::Component> group;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) = delete;
    };

    std::shared_ptr<Engine::Sprite> _sprite;
    bool _flipX = false;
    bool _flipY = false;
    std::shared_ptr<Engine::Material> _material;
    Type _type = Type::Simple;
    bool _useSpriteMesh = false;
    bool _preserveAspect = false;
    bool _inBorderFrame = false;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillCenter = true;
    bool _fillClockwise = true;
    int32_t _fillOrigin = 0;
    float _fillAmount = 1;
    float _fillOffsetX = 0;
    float _fillOffsetY = 0;
    float _fillAmountY = 1;
    float _pixelsPerUnitMultiplier = 1;
    bool _useCustomBorder = false;
    glm::vec4 _customBorder{0};
    FillDirection _fillDirection = FillDirection::Right;

    Engine::MaterialPropertyBlock _materialPropertyBlock;
    Runtime _runtime;
};

}  // namespace Brannock::UI
