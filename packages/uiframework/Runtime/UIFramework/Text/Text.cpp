/*
 * Turns a UTF-8 string into coloured glyph quads, inline image objects and optional shadow and
 * outline objects. Rebuild is the full path: TextParser fills _content from _source, the layout
 * places it, SetMesh builds and uploads the geometry, and RebuildEffects copies the finished quads
 * into the effect meshes. Setters take the shortest path that covers their change, so a colour
 * change skips parsing and layout. The steps share _settings, which Settings() must refresh before
 * they read it, and _geometry, which must be built before colours or effects use it.
 */
#include "UIFramework/Text/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Time/Time.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "UIFramework/Core/ListPool.h"
#include "UIFramework/Text/Effects/TextEffectObject.h"
#include "UIFramework/Text/TextData.h"
#include "UIFramework/Text/TextParser.h"
#include "UIFramework/Text/TextQuadObject.h"
#include "UIFramework/Utilities/Property.h"

namespace Brannock::UI {

namespace {

// Scales one alpha by another on the 0..255 scale: 128 under a text alpha of 128 gives 64.25,
// stored as 64. The clamp comes before the cast because converting an out-of-range float to an
// integer type is undefined.
std::uint8_t ScaleAlpha(float alpha, std::uint8_t textAlpha) {
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(alpha * static_cast<float>(textAlpha) / 255.0f), 0.0f, 255.0f));
}

// The fallback wherever a gradient pointer is null. It is one shared constant, so
// GetGradientAlphaKeys can return a reference into it.
const UI::GradientData& DefaultGradient() {
    static const UI::GradientData gradient;
    return gradient;
}

// The eight outline directions, for an offset of 1.
constexpr std::array<glm::vec2, Text::OutlineCount> kOutlineDirections{{
    {-1, 0}, {-1 / 1.5f, 1 / 1.5f}, {0, 1}, {1 / 1.5f, 1 / 1.5f}, {1, 0}, {1 / 1.5f, -1 / 1.5f}, {0, -1},
    {-1 / 1.5f, -1 / 1.5f},
}};

}  // namespace

// Takes over the settings and the references to child objects, but not the parsed content, layout,
// geometry or effect meshes, which a rebuild has to produce. The child references are copied as
// they stand; RemapReferences later passes them through the reference map.
Text::Text(const Text& other)
    : GraphicsObject(other),
      _value(other._value),
      _source(other._source),
      _font(other._font),
      _material(other._material),
      _settings(other._settings),
      _size(other._size),
      _sortingOrder(other._sortingOrder),
      _sortingLayerName(other._sortingLayerName),
      _shadowOn(other._shadowOn),
      _outlineOn(other._outlineOn),
      _shadowData(other._shadowData),
      _outlineData(other._outlineData),
      _images(other._images),
      _shadow(other._shadow),
      _outline(other._outline) {}

Text::~Text() = default;

void Text::SetValue(const std::string& value) {
    // _value may hold the cleaned text written back by Rebuild. Setting a raw string whose tabs
    // were widened therefore differs from it and rebuilds again.
    if (value == _value) return;
    _value = value;
    _source = Engine::Unicode::Utf8ToUtf16(_value);
    Rebuild();
}

void Text::SetFont(std::shared_ptr<Engine::Font> font) {
    if (Property::Set(_font, std::move(font))) Rebuild();
}

void Text::SetFontStyle(Engine::FontStyle style) {
    if (Property::Set(_settings.fontStyle, style)) Rebuild();
}

void Text::SetTextAnchor(Engine::TextAnchor anchor) {
    // The anchor moves glyphs without changing the parsed content, so only the geometry and the
    // effects copied from it are redone. Existing colours are kept.
    if (!Property::Set(_settings.textAnchor, anchor)) return;
    Settings();
    SetMesh(true, false);
    RebuildEffects();
}

void Text::SetCase(TextCase textCase) {
    if (Property::Set(_settings.textCase, textCase)) Rebuild();
}

void Text::SetRichText(bool richText) {
    if (Property::Set(_settings.richText, richText)) Rebuild();
}

void Text::SetAllowEmoji(bool allowEmoji) {
    if (Property::Set(_settings.allowEmoji, allowEmoji)) Rebuild();
}

void Text::SetLineBreaking(bool lineBreaking) {
    if (Property::Set(_settings.lineBreaking, lineBreaking)) Rebuild();
}

void Text::SetQuality(int quality) {
    if (Property::Set(_settings.quality, quality)) Rebuild();
}

void Text::SetFontScale(float scale) {
    if (Engine::MathUtil::Approximately(_settings.fontScale, scale)) return;
    _settings.fontScale = TextSettings::ClampFontScale(scale);
    Rebuild();
}

void Text::SetLineSpacing(float spacing) {
    if (Engine::MathUtil::Approximately(_settings.lineSpacing, spacing)) return;
    _settings.lineSpacing = TextSettings::ClampLineSpacing(spacing);
    Rebuild();
}

void Text::SetCharacterSpacing(float spacing) {
    if (Engine::MathUtil::Approximately(_settings.characterSpacing, spacing)) return;
    _settings.characterSpacing = spacing;
    Rebuild();
}

void Text::SetColor(const Engine::Color32& color) {
    if (!Property::Set(_color, color)) return;
    // SetMesh reads _settings directly, so the new colour has to be copied in first. On a valid
    // mesh the vertices stay, and the colour pass also reaches the inline images.
    Settings();
    SetMesh(false, true);
}

const std::shared_ptr<Engine::Material>& Text::Material() {
    if (!_material) _material = DefaultMaterial();
    return _material;
}

// Passing null clears the text's own material, and the next Material() call then falls back on
// DefaultMaterial().
void Text::SetMaterial(std::shared_ptr<Engine::Material> material) {
    _material = std::move(material);
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetSharedMaterial(_material);
    GraphicsObject::SetDefaultMaterial(_material);
}

std::shared_ptr<Engine::Material> Text::DefaultMaterial() {
    auto material = GraphicsObject::DefaultMaterial();
    // Loads the material on first need and stores it in the base class, so later calls find it
    // there.
    if (!material) {
        GraphicsObject::SetDefaultMaterial(Engine::Resources::Load<Engine::Material>(DefaultMaterialPath));
        material = GraphicsObject::DefaultMaterial();
    }
    return material;
}

void Text::SetGradientData(std::shared_ptr<const UI::GradientData> gradient) {
    _settings.gradientData = std::move(gradient);
    Settings();
    SetMesh(false, true);
}

// Only stores the gradient and returns the text for chaining; nothing changes on screen until a
// later colour pass. SetGradientData is the one that recolours at once.
Text& Text::SetGradient(std::shared_ptr<const UI::GradientData> gradient) {
    _settings.gradientData = std::move(gradient);
    return *this;
}

const std::vector<Engine::GradientAlphaKey>& Text::GetGradientAlphaKeys() const {
    const UI::GradientData* g = _settings.gradientData.get();
    return (g ? *g : DefaultGradient()).gradient.AlphaKeys();
}

void Text::SetGradientAlphaKeys(std::vector<Engine::GradientAlphaKey> keys) {
    // The gradient is held as shared const data, so the keys are changed on a private copy. Other
    // holders of the same gradient keep their own look.
    auto copy = std::make_shared<UI::GradientData>(_settings.gradientData ? *_settings.gradientData : DefaultGradient());
    copy->gradient.SetKeys(copy->gradient.ColorKeys(), std::move(keys));
    _settings.gradientData = std::move(copy);
    Settings();
    SetMesh(true, true);
    RebuildEffects();
}

void Text::SetEmojisData(const UI::EmojisData& data) {
    _settings.emojisData = data;
    Rebuild();
}

void Text::SetSortingOrder(int order) {
    _sortingOrder = order;
    UpdateSortingOrder();
}

void Text::SetSortingLayerName(const std::string& name) {
    _sortingLayerName = name;
    UpdateSortingLayerName();
}

glm::vec2 Text::TextSize() { return _layout.TextSize(_content, Settings()); }
glm::vec3 Text::TextOffset() { return _layout.TextOffset(_content, Settings()); }
// Being const, this cannot call Settings() and works with the settings as they were last
// refreshed.
float Text::MaxWidthLine() const { return TextLayout::MaxWidthLine(_content.hyphenedText, _content.info, _settings); }
glm::vec3 Text::GetTextEndPosition() { return _layout.GetTextEndPosition(_content, Settings()); }

std::shared_ptr<Engine::Texture> Text::Texture() const { return _font ? _font->Texture() : nullptr; }

// Copies in the values that live outside _settings: the font, the colour and the box, which is the
// layout rectangle when there is a RectNode and _size otherwise. The font is a raw pointer kept
// alive by _font, so call this again after _font changes and before _settings is used.
const TextSettings& Text::Settings() {
    _settings.font = _font.get();
    _settings.color = _color;
    _settings.rectSize = RectNode() ? Size() : _size;
    return _settings;
}

void Text::Rebuild() {
    // Without a font nothing happens at all: the previous mesh stays and ValueChanged is not
    // raised.
    if (!_font) return;
    const TextSettings& settings = Settings();
    // The parser may edit _source in place, so its length is taken beforehand to tell whether
    // _value must be written back.
    const std::size_t before = _source.size();
    TextParser::ProcessText(_content, _source, true, settings, TextData::Instance());
    // Cleaning only ever changes the length: tabs widen, carriage returns go.
    if (_source.size() != before) _value = Engine::Unicode::Utf16ToUtf8(_source);
    // Layout needs the parsed records, the mesh needs the layout, and the effects copy the mesh's
    // quads, so these calls cannot be reordered.
    _layout.RebuildTextInfo(_content, settings);
    SetMesh(true, true);
    RebuildEffects();
    // Rebuilding may have created image, shadow or outline objects, whose renderers still need the
    // text's sorting order and layer.
    UpdateSortingOrder();
    UpdateSortingLayerName();
    // Listeners get the cleaned text once mesh and effects are ready. The event follows any
    // completed rebuild, such as one after a font change, not just a new value.
    ValueChanged.Raise(_value);
    UpdateStencil();
}

void Text::RebuildMesh() {
    Settings();
    SetMesh(true, true);
    RebuildEffects();
}

// Reparses and lays out again but leaves _value, sorting and listeners alone. Colours are
// recomputed only if the mesh was invalid or its vertex count changed.
void Text::RebuildMeshOnly() {
    if (!_font) return;
    const TextSettings& settings = Settings();
    TextParser::ProcessText(_content, _source, false, settings, TextData::Instance());
    _layout.RebuildTextInfo(_content, settings);
    SetMesh(true, false);
    RebuildEffects();
}

// Brings the mesh up to date. An invalid mesh forces both the geometry and the colours to be
// redone, whatever the arguments say.
void Text::SetMesh(bool regenerateMesh, bool updateColors) {
    const bool valid = IsMeshValid();
    const bool rebuild = regenerateMesh || !valid;
    Engine::Mesh& mesh = *Mesh();
    // The current colours are saved before Clear below, so a geometry-only update can put them
    // back.
    _endCol.assign(mesh.Colors32().begin(), mesh.Colors32().end());
    if (rebuild || _geometry.uvs.empty()) RegenerateMesh();
    // Saved colours fit only while the vertex count is the same. Going from 3 glyphs to 5 leaves
    // 12 colours for 20 vertices, so they are computed afresh.
    if (updateColors || !valid || _endCol.size() != _geometry.uvs.size()) {
        _endCol.assign(_geometry.uvs.size(), Engine::Color32());
        // After a rebuild the images already got the text colour in RegenerateMesh, so they are
        // recoloured here only when the geometry was kept.
        UpdateColors(!rebuild);
    }
    if (rebuild) {
        mesh.Clear();
        // Vertices go in before the triangles that index them.
        mesh.SetVertices(_geometry.vertices);
        mesh.SetUVs(0, _geometry.uvs);
        mesh.SetTriangles(std::span<const int>(_geometry.triangles));
    }
    mesh.SetColors(_endCol);
    ShowMesh();
    // The font texture travels in the property block instead of the material, so texts with
    // different fonts can share one material.
    _block.SetTexture(MainTexProperty, Texture());
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) {
        r->SetSharedMaterial(Material());
        r->SetPropertyBlock(_block);
    }
    UpdateStencil();
}

void Text::RegenerateMesh() {
    const std::size_t n = _content.hyphenedText.size();
    _geometry.Build(_content, _layout, _settings);
    const Engine::Color c = Engine::ToColor(_color);
    std::size_t k = 0;
    // Image objects are reused by position: the k-th image of the text takes slot k. Going from 3
    // images to 1 rebuilds slot 0 and destroys the other two below.
    for (std::size_t i : _geometry.images) {
        const TextInfo& record = _content.info[i];
        if (_images.size() < k + 1) {
            TextQuadObject* quad = TextQuadObject::Create(*this, record);
            quad->Rebuild(record, c, _geometry.offset);
            _images.emplace_back(quad);
        } else {
            // A slot can be empty although it exists, for example when its object is gone, and is
            // then filled again.
            if (!_images[k]) _images[k] = TextQuadObject::Create(*this, record);
            _images[k]->Rebuild(record, c, _geometry.offset);
        }
        ++k;
    }
    SetVisible(n > 0);
    while (_images.size() > k) {
        // The object is destroyed explicitly before its slot goes, as removing the slot only drops
        // the reference.
        if (TextQuadObject* quad = _images.back().Get()) quad->Destroy();
        _images.pop_back();
    }
}

// Colours the four corners of one quad. The caller must make sure that firstVertex + 4 does not
// exceed the size of _endCol.
void Text::SetColor(std::size_t firstVertex, const Engine::Color32& color) {
    std::fill_n(_endCol.begin() + static_cast<std::ptrdiff_t>(firstVertex), 4, color);
}

void Text::UpdateColors(bool updateQuads) {
    // Four colours belong to one record; taking the smaller count keeps both arrays in range if
    // they differ.
    const std::size_t n = std::min(_endCol.size() / 4, _content.info.size());
    const std::uint8_t t = _color.a;
    for (std::size_t i = 0; i < n; ++i) {
        const TextInfo& r = _content.info[i];
        // The most specific colour wins: the glyph's own gradient, then its own colour, then the
        // text-wide gradient, then the plain text colour.
        if (r.gradientData) {
            SetGradient(r.gradientData.get(), i);
        } else if (r.colorData) {
            const Engine::Color32& c = r.colorData->color;
            SetColor(4 * i, {c.r, c.g, c.b, ScaleAlpha(c.a, t)});
        } else if (_settings.isGradient) {
            SetGradient(_settings.gradientData.get(), i);
        } else {
            SetColor(4 * i, _color);
        }
    }
    if (_shadowMesh) UpdateAlphaMesh(*_shadowMesh, _shadowColors, t);
    if (_outlineMesh) UpdateAlphaMesh(*_outlineMesh, _outlineColors, t);
    if (updateQuads) {
        const Engine::Color c = Engine::ToColor(_color);
        for (auto& image : _images) {
            if (TextQuadObject* quad = image.Get()) quad->SetColor(c);
        }
    }
}

// Colours glyph i from a gradient whose phase depends on the glyph's position and, when animated,
// on the scaled time.
void Text::SetGradient(const UI::GradientData* gradient, std::size_t i) {
    const UI::GradientData& g = gradient ? *gradient : DefaultGradient();
    const float time = g.animated ? Engine::Time::ScaledTime() * g.animationSpeed : 0.0f;
    const TextInfo& r = _content.info[i];
    const float size = r.Size();
    const std::uint8_t t = _color.a;
    const auto colour = [&](float u) {
        // Dividing by the glyph size makes the spread independent of font size: at position 30,
        // size 20 and spread 0.1 the phase is 0.15. Subtracting the floor wraps it into one
        // period, so 2.3 becomes 0.3 and -0.25 becomes 0.75.
        float p = g.scrollSpeed - time + u * g.gradientSpread / size;
        p = std::clamp(p - std::floor(p), 0.0f, 1.0f);
        Engine::Color c = g.gradient.Evaluate(p);
        // The text's alpha fades the gradient's own alpha instead of replacing it.
        c.a *= static_cast<float>(t) / 255.0f;
        return Engine::ToColor32(c);
    };
    const std::size_t v = 4 * i;
    if (g.direction == UI::GradientData::GradientDirection::Horizontal) {
        // The whole quad takes the colour at its first vertex, so a horizontal gradient steps from
        // glyph to glyph.
        SetColor(v, colour(_geometry.vertices[v].x));
    } else if (g.smoothGradient) {
        const Engine::Color32 top = colour(r.position.y + size);
        const Engine::Color32 bottom = colour(r.position.y);
        // Relies on the quad's vertex order in _geometry: the first two corners are the top edge,
        // the last two the bottom. Changing that order would turn the gradient around.
        _endCol[v] = _endCol[v + 1] = top;
        _endCol[v + 2] = _endCol[v + 3] = bottom;
    } else {
        SetColor(v, colour(r.position.y));
    }
}

void Text::UpdateAlphaMesh(Engine::Mesh& mesh, std::vector<Engine::Color32>& colors, std::uint8_t alpha) {
    for (auto& c : colors) c.a = alpha;
    mesh.SetColors(colors);
}

// Builds the shadow and outline meshes from the quads in _geometry, so it has to follow the
// SetMesh call that regenerates them.
void Text::RebuildEffects() {
    const std::u16string& text = _content.hyphenedText;
    const std::size_t n = std::min({text.size(), _content.info.size(), _geometry.vertices.size() / 4});
    const float factor = _layout.FactorSize();
    const std::uint8_t t = _color.a;
    // The effects' lists are borrowed from the shared pools, so a rebuild allocates nothing.
    auto& shadowVertices = *ListPool<glm::vec3>::Get();
    auto& shadowTriangles = *ListPool<int>::Get();
    auto& shadowUv = *ListPool<glm::vec2>::Get();
    auto& outlineVertices = *ListPool<glm::vec3>::Get();
    auto& outlineTriangles = *ListPool<int>::Get();
    auto& outlineUv = *ListPool<glm::vec2>::Get();
    // Copies one quad to the end of the lists, moved by shift. Indices start at the current vertex
    // count, so the second glyph gets b = 4 and the triangles 4,5,6 and 4,6,7.
    const auto appendGlyph = [&](std::vector<glm::vec3>& vertices, std::vector<int>& triangles,
                                 std::vector<glm::vec2>& uv, std::size_t v, const glm::vec3& shift) {
        const int b = static_cast<int>(vertices.size());
        for (std::size_t k = 0; k < 4; ++k) {
            vertices.push_back(_geometry.vertices[v + k] + shift);
            uv.push_back(_geometry.uvs[v + k]);
        }
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    };
    const auto fill = [](Engine::Mesh& mesh, const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                         const std::vector<glm::vec2>& uv, const std::vector<Engine::Color32>& colors) {
        mesh.Clear();
        mesh.SetVertices(vertices);
        mesh.SetTriangles(std::span<const int>(triangles));
        mesh.SetUVs(0, uv);
        mesh.SetColors(colors);
    };

    // Unlike the borrowed lists these are members, because UpdateColors uses them again after this
    // method has ended.
    _shadowColors.clear();
    _outlineColors.clear();
    bool runShadow = false;
    bool runOutline = false;
    for (std::size_t i = 0; i < n; ++i) {
        const TextInfo& r = _content.info[i];
        // Spaces and inline images cast no shadow. They are left out, so vertex positions in the
        // shadow mesh do not match glyph indices.
        if (text[i] == u' ' || r.quadData || !(r.shadowData || _shadowOn)) continue;
        const UI::ShadowData& sd = r.shadowData ? *r.shadowData : _shadowData;
        // Remembers that some glyph asked for a shadow itself, which keeps the shadow object alive
        // while the text-wide switch is off.
        runShadow = runShadow || r.shadowData != nullptr;
        // Three alphas multiply: the text's, the glyph colour's if it has one, and the shadow's.
        // Text alpha 128, an opaque glyph colour and shadow alpha 0.5 give 64.
        float a = static_cast<float>(t) / 255.0f;
        if (r.colorData) a *= static_cast<float>(r.colorData->color.a) / 255.0f;
        // The offset is put into the vertices, so runs with different shadow offsets can share one
        // mesh and one object.
        appendGlyph(shadowVertices, shadowTriangles, shadowUv, 4 * i, {sd.offset.x * factor, sd.offset.y * factor, 0});
        _shadowColors.insert(_shadowColors.end(), 4, Engine::ToColor32(sd.color.WithAlpha(sd.color.a * a)));
    }
    if (runShadow || _shadowOn) {
        if (!_shadowMesh) {
            _shadowMesh = std::make_shared<Engine::Mesh>();
            _shadowMesh->MarkDynamic();
        }
        fill(*_shadowMesh, shadowVertices, shadowTriangles, shadowUv, _shadowColors);
        DrawShadowMesh();
    } else if (TextEffectObject* shadow = _shadow.Get()) {
        shadow->Destroy();
        _shadow = nullptr;
    }

    for (std::size_t i = 0; i < n; ++i) {
        const TextInfo& r = _content.info[i];
        if (text[i] == u' ' || r.quadData || !(r.outlineData || _outlineOn)) continue;
        Engine::Color color = _outlineData.color;
        // Colour is stored per glyph, but offset and position apply to the whole mesh. With the
        // text-wide outline off, DrawOutlineMesh therefore uses those of the last outlined glyph.
        if (!_outlineOn) {
            color = r.outlineData->color;
            _outlineData.position = r.outlineData->position;
            _outlineData.offset = r.outlineData->offset;
            runOutline = true;
        }
        // No shift here: the outline objects share this one mesh and are moved apart by their
        // transforms.
        appendGlyph(outlineVertices, outlineTriangles, outlineUv, 4 * i, glm::vec3(0));
        Engine::Color32 c = Engine::ToColor32(color);
        c.a = ScaleAlpha(c.a, t);
        _outlineColors.insert(_outlineColors.end(), 4, c);
    }
    if (runOutline || _outlineOn) {
        if (!_outlineMesh) {
            _outlineMesh = std::make_shared<Engine::Mesh>();
            _outlineMesh->MarkDynamic();
        }
        fill(*_outlineMesh, outlineVertices, outlineTriangles, outlineUv, _outlineColors);
        DrawOutlineMesh();
    } else {
        for (auto& slot : _outline) {
            if (TextEffectObject* outline = slot.Get()) outline->Destroy();
            slot = nullptr;
        }
    }
    // The lists go back to the pool only after fill has passed their contents to the meshes; they
    // must not be touched after this point.
    ListPool<glm::vec3>::Release(&shadowVertices);
    ListPool<int>::Release(&shadowTriangles);
    ListPool<glm::vec2>::Release(&shadowUv);
    ListPool<glm::vec3>::Release(&outlineVertices);
    ListPool<int>::Release(&outlineTriangles);
    ListPool<glm::vec2>::Release(&outlineUv);
}

void Text::DrawShadowMesh() {
    if (!_shadow) _shadow = TextEffectObject::Create(*this, "Shadow");
    _shadow->SetMesh(_shadowMesh, Material(), Texture());
    // Only the depth is set, since the x and y offsets are already in the vertices. The glyphs
    // stay in front of their shadow.
    _shadow->GetTransform()->SetLocalPosition({0, 0, 0.01f * _layout.FactorSize()});
}

void Text::DrawOutlineMesh() {
    const float factor = _layout.FactorSize();
    for (std::size_t k = 0; k < _outline.size(); ++k) {
        if (!_outline[k]) _outline[k] = TextEffectObject::Create(*this, "Outline");
        _outline[k]->SetMesh(_outlineMesh, Material(), Texture());
        // With the defaults, offset 0.025 and position (0, 0, 0.02), the first copy goes to
        // (-0.025, 0, 0.02) times the layout factor.
        const glm::vec2 d = kOutlineDirections[k] * _outlineData.offset;
        _outline[k]->GetTransform()->SetLocalPosition(factor * (glm::vec3(d, 0) + _outlineData.position));
    }
}

void Text::SetRenderersEnabled(bool enabled) {
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetEnabled(enabled);
    if (TextEffectObject* shadow = _shadow.Get()) {
        if (Engine::MeshRenderer* r = shadow->MeshRenderer()) r->SetEnabled(enabled);
    }
    for (auto& slot : _outline) {
        if (TextEffectObject* outline = slot.Get(); outline && outline->MeshRenderer())
            outline->MeshRenderer()->SetEnabled(enabled);
    }
    for (auto& image : _images) {
        if (TextQuadObject* quad = image.Get()) quad->SetEnabled(enabled);
    }
}

// Asking for visibility is not enough: a disabled text keeps its renderers off even when a rebuild
// gives it content.
void Text::SetVisible(bool visible) { SetRenderersEnabled(visible && Enabled()); }

Engine::SceneObject* Text::CreateMeshChild(const std::string& name) {
    auto* object = Engine::SceneObject::Create(name, GetTransform());
    // The child takes the text's layer, so it is handled by the same layer-based rules as its
    // parent.
    SceneObjectExtensions::SetLayer(*object, GetSceneObject()->Layer());
    object->AddComponent<Engine::MeshFilter>();
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetShadowCasting(Engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    return object;
}

// Visits the text's own renderer and those of its images, shadow and outlines, skipping the ones
// that do not exist. A new kind of child must be added here to follow the sorting setters.
void Text::ForEachChildRenderer(const std::function<void(Engine::MeshRenderer&)>& apply) {
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) apply(*r);
    for (auto& image : _images) {
        if (TextQuadObject* quad = image.Get(); quad && quad->MeshRenderer()) apply(*quad->MeshRenderer());
    }
    if (TextEffectObject* shadow = _shadow.Get(); shadow && shadow->MeshRenderer()) apply(*shadow->MeshRenderer());
    for (auto& slot : _outline) {
        if (TextEffectObject* outline = slot.Get(); outline && outline->MeshRenderer()) apply(*outline->MeshRenderer());
    }
}

void Text::UpdateSortingOrder() {
    ForEachChildRenderer([this](Engine::MeshRenderer& r) { r.SetSortingOrder(_sortingOrder); });
}

void Text::UpdateSortingLayerName() {
    // With no name set, the renderers keep the layer they already have.
    if (_sortingLayerName.empty()) return;
    ForEachChildRenderer([this](Engine::MeshRenderer& r) { r.SetSortingLayerName(_sortingLayerName); });
}

void Text::OnFontTextureRebuilt(Engine::Font* font) {
    // The event is raised for fonts in general, so rebuilds of other fonts are ignored.
    if (!_font || font != _font.get()) return;
    const TextSettings& settings = Settings();
    // A rebuilt font texture can move glyphs within it, so the old texture coordinates are stale.
    // Refreshing the character info is enough; the text is not parsed again.
    TextParser::UpdateCharacterInfo(_content, settings);
    SetMesh(true, true);
    RebuildEffects();
}

void Text::Awake() {
    GraphicsObject::Awake();
    Rebuild();
    // Subscribing after the first Rebuild means a font texture rebuilt during it does not call
    // back into this text. The callback captures this, so OnDestroy has to reset the subscription.
    _fontRebuilt = Engine::Font::TextureRebuilt.Subscribe([this](Engine::Font* font) { OnFontTextureRebuilt(font); });
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetSharedMaterial(Material());
}

void Text::OnEnable() {
    OnObjectValidate();
    // Set before Rebuild because Rebuild returns early without a font and would leave the
    // renderers as OnDisable left them.
    SetRenderersEnabled(!_content.hyphenedText.empty());
    Rebuild();
    SetStencil();
}

void Text::OnDisable() {
    GraphicsObject::OnDisable();
    // Child objects and meshes are kept, just not drawn, so enabling again can reuse them.
    SetRenderersEnabled(false);
}

void Text::OnDestroy() {
    TextQuadObject::ClearMaterials();
    _fontRebuilt.Reset();
    GraphicsObject::OnDestroy();
}

void Text::Update() {
    // Per-frame work is limited to texts whose content is marked as animated. Positions stay put,
    // so only colours are recomputed and uploaded, and the images are skipped.
    if (!_content.animateText || !IsMeshValid()) return;
    UpdateColors(false);
    Mesh()->SetColors(_endCol);
}

void Text::RemapReferences(const Engine::ReferenceMap& map) {
    GraphicsObject::RemapReferences(map);
    map.Remap(_images, _shadow, _outline);
}

// Loads the fields from a template. It does not rebuild; Awake does that from the values stored
// here. Where two keys are tried, the second counts only if the first was not read.
void Text::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    GraphicsObject::ReadFields(fields, reader);
    if (!reader.Read(fields, "_value", _value)) reader.Read(fields, "_text", _value);
    // Rebuild parses _source, not _value, so both must be set together.
    _source = Engine::Unicode::Utf8ToUtf16(_value);
    if (auto it = fields.find("_font"); it != fields.end() && it->is_string()) {
        // A font that cannot be found is logged and the previous one stays, so one bad name does
        // not stop the remaining fields from loading.
        try {
            _font = Engine::Font::GetBuiltinResource(it->get<std::string>());
        } catch (const std::exception& e) {
            reader.LogError(std::string("field '_font': ") + e.what());
        }
    }
    reader.Read(fields, "_fontStyle", _settings.fontStyle);
    reader.Read(fields, "_textAnchor", _settings.textAnchor);
    reader.Read(fields, "_case", _settings.textCase);
    if (auto it = fields.find("_material"); it != fields.end() && it->is_string()) {
        if (auto material = Engine::Resources::Load<Engine::Material>(it->get<std::string>())) {
            _material = std::move(material);
        } else {
            reader.LogError("the material '" + it->get<std::string>() + "' is missing");
        }
    }
    reader.Read(fields, "_quality", _settings.quality);
    // The value is read straight into the settings, bypassing the setter, so the setter's clamp
    // has to be repeated here.
    if (reader.Read(fields, "_lineSpacing", _settings.lineSpacing))
        _settings.lineSpacing = TextSettings::ClampLineSpacing(_settings.lineSpacing);
    reader.Read(fields, "_characterSpacing", _settings.characterSpacing);
    if (reader.Read(fields, "_fontScale", _settings.fontScale) || reader.Read(fields, "_scale", _settings.fontScale))
        _settings.fontScale = TextSettings::ClampFontScale(_settings.fontScale);
    reader.Read(fields, "_isGradientColor", _settings.isGradient);
    reader.Read(fields, "_richText", _settings.richText);
    reader.Read(fields, "_allowEmoji", _settings.allowEmoji);
    reader.Read(fields, "_lineBreaking", _settings.lineBreaking);
    if (auto it = fields.find("_gradientData"); it != fields.end() && it->is_string()) {
        // Gradients are referred to by name, so TextData must already hold the gradient when the
        // template is read.
        if (auto gradient = TextData::Instance().FindGradient(it->get<std::string>())) {
            _settings.gradientData = std::move(gradient);
        } else {
            reader.LogError("field '_gradientData': there is no gradient '" + it->get<std::string>() + "'");
        }
    }
    if (!reader.Read(fields, "_size", _size)) reader.Read(fields, "_boundary", _size);
    if (auto it = fields.find("_shadowData"); it != fields.end() && it->is_object()) {
        reader.Read(*it, "color", _shadowData.color);
        reader.Read(*it, "offset", _shadowData.offset);
    }
    if (auto it = fields.find("_outlineData"); it != fields.end() && it->is_object()) {
        reader.Read(*it, "color", _outlineData.color);
        reader.Read(*it, "offset", _outlineData.offset);
        reader.Read(*it, "position", _outlineData.position);
    }
    if (auto it = fields.find("_emojiData"); it != fields.end() && it->is_object()) {
        reader.Read(*it, "size", _settings.emojisData.size);
        reader.Read(*it, "offset", _settings.emojisData.offset);
    }
    reader.Read(fields, "_sortingOrder", _sortingOrder);
    reader.Read(fields, "_sortingLayerName", _sortingLayerName);
    reader.Read(fields, "Shadow", _shadowOn);
    reader.Read(fields, "Outline", _outlineOn);
}

}  // namespace Brannock::UI
