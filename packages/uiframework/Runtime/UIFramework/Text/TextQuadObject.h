#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Behaviour.h"
#include "UIFramework/Text/TextInfo.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Brannock::UI {

class Text;

// One inline image of a text (an image of the style data or an emoji): a child object that draws
// the image's sprite mesh in the box its record reserves, sized to the record's character size.
class TextQuadObject final : public Engine::Behaviour {
    ENGINE_COMPONENT(TextQuadObject)

public:
    // The shader of the materials made for image textures.
    static constexpr const char* ShaderName = "Brannock/Unlit";
    // The built-in material those materials are copied from.
    static constexpr const char* MaterialPath = "Materials/TextImage";

    TextQuadObject() = default;
    // A copy draws nothing until it is rebuilt: its mesh and components are its own.
    TextQuadObject(const TextQuadObject& other);
    ~TextQuadObject() override;

    // A child of the text named after the image, on the text's layer, with an empty mesh.
    static TextQuadObject* Create(Text& text, const TextInfo& record);

    void Rebuild(const TextInfo& record, const Engine::Color& color, const glm::vec3& offset);
    // Places the image by the text block's offset and rebuilds its mesh and material.
    void Rebuild(const Engine::Color& color, const glm::vec3& offset);

    const Engine::Color& Color() const { return _color; }
    // Changes smaller than a squared distance of 1e-10 are ignored.
    void SetColor(const Engine::Color& color);

    const TextInfo& Record() const { return _textInfo; }
    Engine::MeshFilter* MeshFilter() const { return _meshFilter.Get(); }
    Engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    // Null until the first CreateMesh.
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _mesh; }
    void Destroy();

    // Materials by image texture, shared by every image of every text; any text's destruction
    // empties it.
    static void ClearMaterials();
    static std::size_t MaterialCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrepareVerticesAndUv();
    void CreateMesh();
    void ApplyMaterials();

    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    TextInfo _textInfo;
    Engine::Color _color{1, 1, 1, 1};
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec2> _uv;
    std::vector<int> _tris;
    std::vector<Engine::Color32> _colors;
    std::shared_ptr<Engine::Mesh> _mesh;
};

}  // namespace Brannock::UI
