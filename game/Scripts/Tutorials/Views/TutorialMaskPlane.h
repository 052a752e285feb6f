#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Sprite;
}  // namespace Engine

namespace Geartide::Tutorials {

// The mask's dark plane with a hole: a 6 by 6 grid of vertices (vertex i in column i div 6, row
// i mod 6) whose middle cell carries the hole picture. The outer frame reaches _borderWidth beyond
// the base mesh; the inner columns and rows move out by the hole's half-size (_sliceX, _sliceY).
// Fields: _baseMesh ({vertices, uv, triangles}), _meshFilter, _meshRenderer, _borderWidth.
class TutorialMaskPlane : public Engine::Behaviour {
    ENGINE_COMPONENT(TutorialMaskPlane)

public:
    static constexpr const char* AlphaProperty = "_Alpha";
    static constexpr int GridSize = 6;

    TutorialMaskPlane() = default;
    TutorialMaskPlane(const TutorialMaskPlane& other);

    void SetAlpha(float value);
    float Alpha() const;
    void SetTexture(const std::shared_ptr<Engine::Sprite>& picture);
    // The hole's half-size from a size in pixels of the tutorial layer's camera.
    void SetSize(const glm::vec2& size, float multiplier);
    Engine::Tween FadeTo(float value, float duration);
    // To value x multiplier in world units (not divided by the pixels per metre).
    Engine::Tween SizeTo(const glm::vec2& value, float duration, Engine::Ease ease, float multiplier);

    float SliceX() const { return _sliceX; }
    float SliceY() const { return _sliceY; }
    // The built mesh; null before the plane started.
    const std::shared_ptr<Engine::Mesh>& BuiltMesh() const { return _builtMesh; }
    // The pixels per metre of the tutorial layer's camera, taken when the plane starts.
    static float PixelPerMeter();

    void UpdateMesh();

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;

private:
    std::vector<glm::vec3> _baseVertices;
    std::vector<glm::vec2> _baseUv;
    std::vector<int> _baseTriangles;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    float _borderWidth = 0;
    std::shared_ptr<Engine::Material> _material;
    float _sliceX = 0;
    float _sliceY = 0;
    std::shared_ptr<Engine::Mesh> _builtMesh;
};

}  // namespace Geartide::Tutorials
