#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Brannock::UI {

class Text;

// A child object of a text that draws one of its effect meshes (the shadow, or one of the eight
// outline copies) with the text's material and glyph atlas.
class TextEffectObject final : public Engine::Behaviour {
    ENGINE_COMPONENT(TextEffectObject)

public:
    TextEffectObject() = default;
    TextEffectObject(const TextEffectObject& other);
    ~TextEffectObject() override;

    // A child of the text named name, on the text's layer, with a mesh filter and a renderer
    // that neither casts nor receives shadows. The material comes with SetMesh.
    static TextEffectObject* Create(Text& text, const std::string& name);

    void SetMesh(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                 std::shared_ptr<Engine::Texture> texture);
    Engine::MeshFilter* MeshFilter() const { return _meshFilter.Get(); }
    Engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }
    Engine::MaterialPropertyBlock& Block() { return _block; }
    void Destroy();

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::MaterialPropertyBlock _block;
};

}  // namespace Brannock::UI
