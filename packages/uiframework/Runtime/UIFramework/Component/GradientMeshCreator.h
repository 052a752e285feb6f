#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Brannock::UI {

// Fills its rect with a gradient: a strip of quads with a boundary at every key time, so that the
// blend of vertex colours is the gradient itself between keys. The quad is centred on the node
// whatever the pivot. Only a change of the rect's size rebuilds it.
class GradientMeshCreator : public Element {
    ENGINE_COMPONENT(GradientMeshCreator)

public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    GradientMeshCreator();
    GradientMeshCreator(const GradientMeshCreator& other);
    ~GradientMeshCreator() override;

    // "Materials/ImageDefault" while none was written.
    const std::shared_ptr<Engine::Material>& Material();
    void SetMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }
    Engine::MeshRenderer* MeshRenderer();
    Engine::MeshFilter* MeshFilter();
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _mesh; }

    bool IsVertical() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
    bool IsReverse() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    static float Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax);
    // Some colour key's time is about keyTime (relative tolerance, with a floor of a few epsilons).
    bool ContainsColorKeyTime(float keyTime) const;
    // 0, 1, every colour key's time and every alpha key's time that no colour key has about; sorted.
    std::vector<float> GetGradientTimes() const;
    // A new mesh for the rect's size, handed to the mesh filter.
    void UpdateMesh();

    // Fields: _direction, _gradient, _material (a material resource path).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    // Shows the material.
    void Awake() override;
    void OnRectSizeChanged() override { UpdateMesh(); }

private:
    Direction _direction = Direction::BottomToTop;
    Engine::Gradient _gradient;
    std::shared_ptr<Engine::Material> _material;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<Engine::Mesh> _mesh;
    float _width = 0, _height = 0;
    float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
};

}  // namespace Brannock::UI
