#include "UIFramework/Text/Effects/TextEffectObject.h"

#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "UIFramework/Text/Text.h"

namespace Brannock::UI {

TextEffectObject::TextEffectObject(const TextEffectObject& other) : Behaviour(other) {}

TextEffectObject::~TextEffectObject() = default;

TextEffectObject* TextEffectObject::Create(Text& text, const std::string& name) {
    auto* object = text.CreateMeshChild(name);
    auto* effect = object->AddComponent<TextEffectObject>();
    effect->_meshFilter = object->GetComponent<Engine::MeshFilter>();
    effect->_meshRenderer = object->GetComponent<Engine::MeshRenderer>();
    return effect;
}

void TextEffectObject::SetMesh(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                               std::shared_ptr<Engine::Texture> texture) {
    if (Engine::MeshFilter* f = _meshFilter.Get()) f->SetSharedMesh(std::move(mesh));
    _block.SetTexture(Text::MainTexProperty, std::move(texture));
    if (Engine::MeshRenderer* r = _meshRenderer.Get()) {
        r->SetMaterial(std::move(material));
        r->SetPropertyBlock(_block);
    }
}

void TextEffectObject::Destroy() { Engine::Object::Destroy(GetSceneObject()); }

}  // namespace Brannock::UI
