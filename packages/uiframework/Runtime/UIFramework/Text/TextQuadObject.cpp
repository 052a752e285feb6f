/*
 * Draws one image of a text as its own scene object, with a mesh built from the image's sprite.
 * Create makes the object with an empty mesh; a call to Rebuild then sets its place, shape, colour
 * and material. After that, SetColor can recolour the mesh without moving it. The record held in
 * _textInfo supplies the image, size and position, and objects that use the same texture share one
 * material.
 */
#include "UIFramework/Text/TextQuadObject.h"

#include <algorithm>
#include <map>

#include "Engine/Core/HostLocal.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "UIFramework/Text/Text.h"

namespace Brannock::UI {

namespace {
struct QuadMaterials {
    // Keyed by the texture itself, which the entry keeps alive, so no key is ever reused.
    std::map<std::shared_ptr<Engine::Texture>, std::shared_ptr<Engine::Material>> materials;
};
Engine::HostLocal<QuadMaterials> s_materials;

constexpr const char* kMainTex = "_MainTex";
}  // namespace

// The mesh and the component references are left out, so a copy does not write into the original's
// mesh.
TextQuadObject::TextQuadObject(const TextQuadObject& other)
    : Behaviour(other), _textInfo(other._textInfo), _color(other._color) {}

TextQuadObject::~TextQuadObject() = default;

TextQuadObject* TextQuadObject::Create(Text& text, const TextInfo& record) {
    const std::string name = record.quadData ? record.quadData->name : std::string("Quad");
    auto* object = Engine::SceneObject::Create(name, text.GetTransform());
    SceneObjectExtensions::SetLayer(*object, text.GetSceneObject()->Layer());
    auto* filter = object->AddComponent<Engine::MeshFilter>();
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetShadowCasting(Engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    auto* quad = object->AddComponent<TextQuadObject>();
    quad->_meshFilter = filter;
    quad->_meshRenderer = renderer;
    quad->_textInfo = record;
    // No vertices are prepared yet, so this assigns an empty mesh; the image gets its shape only
    // in Rebuild.
    quad->CreateMesh();
    return quad;
}

void TextQuadObject::Rebuild(const TextInfo& record, const Engine::Color& color, const glm::vec3& offset) {
    _textInfo = record;
    Rebuild(color, offset);
}

void TextQuadObject::Rebuild(const Engine::Color& color, const glm::vec3& offset) {
    _color = color;
    // Must come before PrepareVerticesAndUv, which adds the image's own place to this position.
    // Setting it afresh each time keeps repeated rebuilds from adding up.
    GetTransform()->SetLocalPosition({offset.x, offset.y, offset.z - 0.1f});
    PrepareVerticesAndUv();
    CreateMesh();
    ApplyMaterials();
}

void TextQuadObject::SetColor(const Engine::Color& color) {
    const float dr = color.r - _color.r, dg = color.g - _color.g, db = color.b - _color.b, da = color.a - _color.a;
    // Compares squared distance: a step of 1/255 in a single channel gives about 1.5e-5 and
    // passes, while float noise stays below the limit and spares a mesh update.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
    _color = color;
    CreateMesh();
}

void TextQuadObject::Destroy() { Engine::Object::Destroy(GetSceneObject()); }

void TextQuadObject::ClearMaterials() { s_materials.Get().materials.clear(); }

std::size_t TextQuadObject::MaterialCount() { return s_materials.Get().materials.size(); }

void TextQuadObject::OnEnable() {
    if (!_meshRenderer) _meshRenderer = GetComponent<Engine::MeshRenderer>();
    if (Engine::MeshRenderer* r = _meshRenderer.Get()) r->SetEnabled(true);
}

void TextQuadObject::OnDisable() {
    if (Engine::MeshRenderer* r = _meshRenderer.Get()) r->SetEnabled(false);
}

void TextQuadObject::PrepareVerticesAndUv() {
    const QuadData* image = _textInfo.quadData.get();
    if (!image || !image->sprite) return;
    const Engine::Sprite& sprite = *image->sprite;
    const auto& v = sprite.Vertices();
    if (v.empty()) return;
    glm::vec2 lo = v.front(), hi = v.front();
    for (const glm::vec2& p : v) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 e = hi - lo;
    const glm::vec2 size = image->size;
    const glm::vec3 offset = image->offset;
    const float s = _textInfo.Size();
    // The drawn size in character units: its larger side is the box's larger side.
    const glm::vec2 c0 = size * e;
    // For a box of 1 by 1 and a sprite 2 wide and 1 high, c0 is (2, 1), d is 0.5 and c is (1,
    // 0.5).
    const float d = std::max(size.x, size.y) / std::max(c0.x, c0.y);
    const glm::vec2 c = c0 * d;
    _vertices.clear();
    for (const glm::vec2& p : v) {
        // With that example, s = 10 and a sprite centred on its origin, x runs from -5 to 5 and y
        // from 0 to 5. The move below adds (5, 2.5) when the offset is zero, so the image spans 0
        // to 10 and 2.5 to 7.5 from the record's position, centred in its box.
        _vertices.emplace_back(s * size.x * (d * p.x + 0.5f - c.x / (2 * size.x)),
                               s * size.y * (d * p.y + 0.5f - c.y / (2 * size.y)), 0.0f);
    }
    _uv.assign(sprite.UV().begin(), sprite.UV().end());
    _tris.assign(sprite.Triangles().begin(), sprite.Triangles().end());
    const glm::vec3& at = _textInfo.position;
    Engine::Transform* t = GetTransform();
    t->SetLocalPosition(t->LocalPosition() + glm::vec3(at.x + (c.x / 2 + offset.x) * s, at.y + (c.y / 2 + offset.y) * s,
                                                       at.z + offset.z * s));
}

void TextQuadObject::CreateMesh() {
    if (!_mesh) {
        _mesh = std::make_shared<Engine::Mesh>();
        _mesh->MarkDynamic();
    }
    // Cleared first, so that arrays of a new length do not stand beside older ones.
    _mesh->Clear();
    _mesh->SetVertices(_vertices);
    _mesh->SetUVs(0, _uv);
    _mesh->SetTriangles(std::span<const int>(_tris));
    // An image that is not coloured keeps only the text's alpha.
    if (_textInfo.quadData && !_textInfo.quadData->isColored) _color = Engine::Color::White().WithAlpha(_color.a);
    _colors.assign(_vertices.size(), Engine::ToColor32(_color));
    _mesh->SetColors(_colors);
    if (Engine::MeshFilter* f = _meshFilter.Get()) f->SetSharedMesh(_mesh);
}

void TextQuadObject::ApplyMaterials() {
    const QuadData* image = _textInfo.quadData.get();
    if (!image || !image->sprite) return;
    auto texture = image->Texture();
    // A sprite of an atlas not bound yet has no texture to draw with.
    if (!texture) return;
    auto& materials = s_materials.Get().materials;
    // For a new texture this adds an empty entry, which is filled just below; later images with
    // the same texture reuse its material.
    auto& material = materials[texture];
    if (!material) {
        auto made = std::make_shared<Engine::Material>(Engine::Material(texture->Name(), ShaderName));
        if (auto shipped = Engine::Resources::Load<Engine::Material>(MaterialPath)) *made = *shipped;
        // Name and texture are set after the copy from the loaded material, which would otherwise
        // overwrite them.
        made->SetName(texture->Name());
        made->SetTexture(kMainTex, texture);
        material = std::move(made);
    }
    if (Engine::MeshRenderer* r = _meshRenderer.Get()) r->SetSharedMaterial(material);
}

}  // namespace Brannock::UI
