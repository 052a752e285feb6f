#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/FontStyle.h"
#include "Engine/Text/TextAnchor.h"
#include "UIFramework/Element/GraphicsObject.h"
#include "UIFramework/Text/EmojisData.h"
#include "UIFramework/Text/GradientData.h"
#include "UIFramework/Text/OutlineData.h"
#include "UIFramework/Text/ShadowData.h"
#include "UIFramework/Text/TextCase.h"
#include "UIFramework/Text/TextContent.h"
#include "UIFramework/Text/TextGeometry.h"
#include "UIFramework/Text/TextLayout.h"
#include "UIFramework/Text/TextSettings.h"

namespace Brannock::UI {

class TextEffectObject;
class TextQuadObject;

// The framework's text renderer: markup, word wrap and shrink-to-fit laid out in the element's
// rect, drawn as one mesh of glyph quads from the font's atlas with per-vertex colours and
// gradients. Inline images and emoji are child objects, and so are the optional shadow and the
// eight outline copies. Every write that changes the text rebuilds it at once; a colour write
// only recolours. Without a font the text never builds.
class Text : public GraphicsObject {
    ENGINE_COMPONENT(Text)

public:
    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* DefaultMaterialPath = "Materials/TextDefault";
    static constexpr int TabSize = 4;
    static constexpr int OutlineCount = 8;

    Text() = default;
    // The copy keeps the settings; its meshes, images and effect objects are its own.
    Text(const Text& other);
    ~Text() override;

    const std::string& Value() const { return _value; }
    // The same string changes nothing; otherwise stores it and rebuilds.
    void SetValue(const std::string& value);
    const std::shared_ptr<Engine::Font>& Font() const { return _font; }
    void SetFont(std::shared_ptr<Engine::Font> font);
    Engine::FontStyle FontStyle() const { return _settings.fontStyle; }
    void SetFontStyle(Engine::FontStyle style);
    Engine::TextAnchor TextAnchor() const { return _settings.textAnchor; }
    // Moves the block at once; the lines keep their alignment until the next full rebuild.
    void SetTextAnchor(Engine::TextAnchor anchor);
    TextCase Case() const { return _settings.textCase; }
    void SetCase(TextCase textCase);
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool richText);
    bool AllowEmoji() const { return _settings.allowEmoji; }
    void SetAllowEmoji(bool allowEmoji);
    bool LineBreaking() const { return _settings.lineBreaking; }
    void SetLineBreaking(bool lineBreaking);
    int Quality() const { return _settings.quality; }
    void SetQuality(int quality);
    float FontScale() const { return _settings.fontScale; }
    // Stored clamped to [0.0001, largest float].
    void SetFontScale(float scale);
    float LineSpacing() const { return _settings.lineSpacing; }
    // Stored clamped to [0, largest float].
    void SetLineSpacing(float spacing);
    float CharacterSpacing() const { return _settings.characterSpacing; }
    void SetCharacterSpacing(float spacing);

    Engine::Color32 Color() const override { return _color; }
    // Recolours the mesh and the images; the geometry stays.
    void SetColor(const Engine::Color32& color) override;
    // The renderer's material; the default one while none is written.
    const std::shared_ptr<Engine::Material>& Material();
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    // "Materials/TextDefault" from the built-in resources, loaded once.
    std::shared_ptr<Engine::Material> DefaultMaterial() override;

    bool IsGradient() const { return _settings.isGradient; }
    // Only stored: the next rebuild or recolouring uses it.
    void SetIsGradient(bool isGradient) { _settings.isGradient = isGradient; }
    const std::shared_ptr<const UI::GradientData>& GradientData() const { return _settings.gradientData; }
    // Stores and recolours.
    void SetGradientData(std::shared_ptr<const UI::GradientData> gradient);
    // Stores without recolouring.
    Text& SetGradient(std::shared_ptr<const UI::GradientData> gradient);
    const std::vector<Engine::GradientAlphaKey>& GetGradientAlphaKeys() const;
    // The text-wide gradient (a copy of it, so shared style records stay as they are) gets these
    // alpha keys; then the mesh and the effects are rebuilt.
    void SetGradientAlphaKeys(std::vector<Engine::GradientAlphaKey> keys);
    const UI::EmojisData& EmojisData() const { return _settings.emojisData; }
    // Always rebuilds.
    void SetEmojisData(const UI::EmojisData& data);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    // An empty name is stored but applied to nothing.
    void SetSortingLayerName(const std::string& name);

    // Text-wide shadow and outline; only stored: the next rebuild draws them.
    bool Shadow() const { return _shadowOn; }
    void SetShadow(bool on) { _shadowOn = on; }
    bool Outline() const { return _outlineOn; }
    void SetOutline(bool on) { _outlineOn = on; }
    UI::ShadowData& ShadowData() { return _shadowData; }
    UI::OutlineData& OutlineData() { return _outlineData; }

    // The shrink factor of the last layout.
    float FactorSize() const { return _layout.FactorSize(); }
    void SetFactorSize(float factor) { _layout.SetFactorSize(factor); }
    int CountEmojis() const { return _content.countEmojis; }
    bool OnlyOneEmoji() const { return _content.onlyOneEmoji; }
    const TextContent& Content() const { return _content; }
    // (widest line, height), the block's centre and the point after the last character.
    glm::vec2 TextSize();
    glm::vec3 TextOffset();
    float MaxWidthLine() const;
    glm::vec3 GetTextEndPosition();
    // What the last mesh build added to every glyph vertex and placed the images by.
    const glm::vec3& BlockOffset() const { return _geometry.offset; }

    // Parse, layout, mesh, effects, sorting; then ValueChanged and the stencil.
    void Rebuild() override;
    // The mesh and the effects from the last layout.
    void RebuildMesh();
    // Layout again from the last parse (markup sizes are lost), then the mesh and effects.
    void RebuildMeshOnly();
    void SetMesh(bool regenerateMesh, bool updateColors);
    void UpdateColors(bool updateQuads);
    void RebuildEffects();
    void SetVisible(bool visible);
    void UpdateSortingOrder();
    void UpdateSortingLayerName();

    // The glyph mesh's per-vertex colours (four per display character).
    const std::vector<Engine::Color32>& Colors() const { return _endCol; }
    // The images of the text in text order; entries may read empty once destroyed.
    const std::vector<Engine::Ref<TextQuadObject>>& Images() const { return _images; }
    TextEffectObject* ShadowObject() const { return _shadow.Get(); }
    const std::vector<Engine::Ref<TextEffectObject>>& OutlineObjects() const { return _outline; }
    // Made on first use; they stay when their effect goes.
    const std::shared_ptr<Engine::Mesh>& ShadowMesh() const { return _shadowMesh; }
    const std::shared_ptr<Engine::Mesh>& OutlineMesh() const { return _outlineMesh; }
    const Engine::MaterialPropertyBlock& Block() const { return _block; }
    // The font's atlas texture; null without a font.
    std::shared_ptr<Engine::Texture> Texture() const;

    // Raised at the end of every rebuild with the value, changed or not.
    Engine::Event<const std::string&> ValueChanged;

    // Fields: those of GraphicsObject and _value (or _text), _font (a built-in font's name),
    // _fontStyle, _textAnchor, _case, _material (a material resource path), _quality,
    // _lineSpacing, _characterSpacing, _fontScale (or _scale), _isGradientColor, _richText,
    // _allowEmoji, _lineBreaking, _gradientData (a gradient's name in the text style data),
    // _shadowData {color, offset}, _outlineData {color, offset, position}, _sortingOrder,
    // _sortingLayerName, _emojiData {size, offset}, Shadow, Outline.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnRectSizeChanged() override { Rebuild(); }

private:
    // The settings parsing and layout read, with the element's current colour and size.
    const TextSettings& Settings();
    void RegenerateMesh();
    void SetColor(std::size_t firstVertex, const Engine::Color32& color);
    void SetGradient(const UI::GradientData* gradient, std::size_t i);
    static void UpdateAlphaMesh(Engine::Mesh& mesh, std::vector<Engine::Color32>& colors, std::uint8_t alpha);
    void DrawShadowMesh();
    void DrawOutlineMesh();
    void OnFontTextureRebuilt(Engine::Font* font);
    void SetRenderersEnabled(bool enabled);

    std::string _value = "Text";
    std::u16string _source = u"Text";
    std::shared_ptr<Engine::Font> _font;
    std::shared_ptr<Engine::Material> _material;
    TextSettings _settings;
    glm::vec2 _size{2, 2};
    int _sortingOrder = 0;
    std::string _sortingLayerName;
    bool _shadowOn = false;
    bool _outlineOn = false;
    UI::ShadowData _shadowData;
    UI::OutlineData _outlineData;

    // Run-time state: rebuilt, never copied.
    TextContent _content;
    TextLayout _layout;
    TextGeometry _geometry;
    std::vector<Engine::Color32> _endCol;
    std::vector<Engine::Ref<TextQuadObject>> _images;
    Engine::MaterialPropertyBlock _block;
    Engine::Ref<TextEffectObject> _shadow;
    std::vector<Engine::Ref<TextEffectObject>> _outline = std::vector<Engine::Ref<TextEffectObject>>(OutlineCount);
    std::shared_ptr<Engine::Mesh> _shadowMesh;
    std::shared_ptr<Engine::Mesh> _outlineMesh;
    std::vector<Engine::Color32> _shadowColors;
    std::vector<Engine::Color32> _outlineColors;
    Engine::ScopedSubscription _fontRebuilt;
};

}  // namespace Brannock::UI
