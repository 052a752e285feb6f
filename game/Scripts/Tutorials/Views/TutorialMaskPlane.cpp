/*
 * Builds and animates the dark tutorial plane by stretching a 36-vertex base grid around a hole.
 * Start takes the material and the camera scale and builds the first mesh; SetSize and SizeTo then
 * change the two slice offsets, which UpdateMesh turns into a new mesh for the filter. Opacity and
 * picture go straight to the material instead, and have no effect until Start has fetched it.
 */
#include "Scripts/Tutorials/Views/TutorialMaskPlane.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "Engine/Core/HostLocal.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "UIFramework/Camera/CameraManager.h"

namespace Geartide::Tutorials {

namespace {
// The vertices of rows 1 and 2 (moved down by the hole) and of rows 3 and 4 (moved up).
constexpr std::array<int, 12> YDownSliceVertices{1, 2, 7, 8, 13, 14, 19, 20, 25, 26, 31, 32};
// Index i is column i / 6, row i % 6: 21 is column 3, row 3, so it moves up, while 14 is column 2,
// row 2, in the list above. Rows 0 and 5 are in neither list, so the hole's height does not move
// the outer edge.
constexpr std::array<int, 12> YUpSliceVertices{3, 4, 9, 10, 15, 16, 21, 22, 27, 28, 33, 34};

Engine::HostLocal<float> s_pixelPerMeter;
}  // namespace

// _material and _builtMesh are left out, so a copy starts with neither and gets them in its own
// Start instead of sharing the original's.
TutorialMaskPlane::TutorialMaskPlane(const TutorialMaskPlane& other)
    : Engine::Behaviour(other),
      _baseVertices(other._baseVertices),
      _baseUv(other._baseUv),
      _baseTriangles(other._baseTriangles),
      _meshFilter(other._meshFilter),
      _meshRenderer(other._meshRenderer),
      _borderWidth(other._borderWidth),
      _sliceX(other._sliceX),
      _sliceY(other._sliceY) {}

// A stored value of zero or less counts as not set, which also keeps it out of the divisions in
// SetSize.
float TutorialMaskPlane::PixelPerMeter() {
    float& value = s_pixelPerMeter.Get();
    return value > 0 ? value : Engine::FitCamera::DefaultPixelsPerMetre;
}

void TutorialMaskPlane::Start() {
    if (auto* renderer = _meshRenderer.Get()) _material = renderer->Material();
    if (auto* camera = Brannock::UI::CameraManager::GetFitCamera(LayerHelper::Tutorial, true))
        s_pixelPerMeter.Get() = camera->PixelsPerMetre();
    UpdateMesh();
}

void TutorialMaskPlane::SetAlpha(float value) {
    if (_material) _material->SetFloat(AlphaProperty, value);
}

float TutorialMaskPlane::Alpha() const { return _material ? _material->GetFloat(AlphaProperty) : 0.0f; }

void TutorialMaskPlane::SetTexture(const std::shared_ptr<Engine::Sprite>& picture) {
    if (_material) _material->SetTexture("_MainTex", picture ? picture->Texture() : nullptr);
}

// With 200 pixels, 100 pixels per metre and a multiplier of 0.5, the offset is 200 / 100 * 0.5 =
// 1: each side moves out by 1, so the gap widens by 2.
void TutorialMaskPlane::SetSize(const glm::vec2& size, float multiplier) {
    _sliceX = size.x / PixelPerMeter() * multiplier;
    _sliceY = size.y / PixelPerMeter() * multiplier;
    UpdateMesh();
}

Engine::Tween TutorialMaskPlane::FadeTo(float value, float duration) {
    // The lambdas hold a Ref and test it on each call, so a step after the plane is gone reads 0
    // and writes nothing.
    Engine::Ref<TutorialMaskPlane> self(this);
    return Engine::Tweens::To([self] { return self ? self->Alpha() : 0.0f; },
                              [self](float alpha) {
                                  if (self) self->SetAlpha(alpha);
                              },
                              value, duration)
        .SetTarget(this);
}

Engine::Tween TutorialMaskPlane::SizeTo(const glm::vec2& value, float duration, Engine::Ease ease, float multiplier) {
    Engine::Ref<TutorialMaskPlane> self(this);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Join(Engine::Tweens::To([self] { return self ? self->_sliceX : 0.0f; },
                                     [self](float x) {
                                         if (self) self->_sliceX = x;
                                     },
                                     value.x * multiplier, duration)
                      .SetEase(ease));
    sequence.Join(Engine::Tweens::To([self] { return self ? self->_sliceY : 0.0f; },
                                     [self](float y) {
                                         if (self) self->_sliceY = y;
                                     },
                                     value.y * multiplier, duration)
                      .SetEase(ease));
    // The setters above only store their values; this callback makes them visible, with one
    // rebuild for both axes.
    sequence.OnUpdate([self] {
        if (self) self->UpdateMesh();
    });
    sequence.SetTarget(this);
    return sequence;
}

void TutorialMaskPlane::UpdateMesh() {
    // The fixed indices below fit only a full 6 by 6 grid. With any other count the mesh built
    // before, if there is one, stays in place.
    if (_baseVertices.size() != GridSize * GridSize) return;
    // Starting from the base each time keeps the offsets of repeated calls from adding up.
    std::vector<glm::vec3> vertices = _baseVertices;
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
        const int column = i / GridSize;
        const int row = i % GridSize;
        if (column == 0) vertices[i].x -= _borderWidth;
        if (column == GridSize - 1) vertices[i].x += _borderWidth;
        if (row == 0) vertices[i].y -= _borderWidth;
        if (row == GridSize - 1) vertices[i].y += _borderWidth;
        // Columns 1 and 2 go left, 3 and 4 right. Vertex 14 ends at x - _sliceX, y - _sliceY and
        // vertex 21 at x + _sliceX, y + _sliceY, opposite corners of the middle cell.
        if (i >= 6 && i <= 17) vertices[i].x -= _sliceX;
        if (i >= 18 && i <= 29) vertices[i].x += _sliceX;
    }
    for (int i : YUpSliceVertices) vertices[i].y += _sliceY;
    for (int i : YDownSliceVertices) vertices[i].y -= _sliceY;
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::span<const int>(_baseTriangles));
    std::vector<glm::vec3> normals(vertices.size(), glm::vec3(0.0f, 0.0f, -1.0f));
    mesh->SetNormals(normals);
    if (_baseUv.size() == vertices.size()) mesh->SetUVs(0, _baseUv);
    _builtMesh = mesh;
    if (auto* filter = _meshFilter.Get()) filter->SetSharedMesh(mesh);
}

void TutorialMaskPlane::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    if (auto it = fields.find("_baseMesh"); it != fields.end() && it->is_object()) {
        reader.Read(*it, "vertices", _baseVertices);
        reader.Read(*it, "uv", _baseUv);
        reader.Read(*it, "triangles", _baseTriangles);
        // The error does not stop loading; UpdateMesh then builds nothing.
        if (_baseVertices.size() != GridSize * GridSize) reader.LogError("_baseMesh must hold 36 vertices");
    }
    reader.ReadRef(fields, "_meshFilter", _meshFilter);
    reader.ReadRef(fields, "_meshRenderer", _meshRenderer);
    reader.Read(fields, "_borderWidth", _borderWidth);
}

void TutorialMaskPlane::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_meshFilter);
    map.Remap(_meshRenderer);
}

}  // namespace Geartide::Tutorials
