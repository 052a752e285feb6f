/*
 * Builds a child object under a text and feeds it the mesh, material and texture it draws with.
 * Create wires the filter and renderer references that SetMesh later relies on, so an effect is
 * made through Create first and then given its mesh.
 */
#include "UIFramework/Text/Effects/TextEffectObject.h"

#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "UIFramework/Text/Text.h"

namespace Brannock::UI {

// Copies only the Behaviour base: the copy starts with empty filter and renderer references and a
// default property block.
TextEffectObject::TextEffectObject(const TextEffectObject& other) : Behaviour(other) {}

TextEffectObject::~TextEffectObject() = default;

TextEffectObject* TextEffectObject::Create(Text& text, const std::string& name) {
    auto* object = Engine::SceneObject::Create(name, text.GetTransform());
    SceneObjectExtensions::SetLayer(*object, text.GetSceneObject()->Layer());
    auto* filter = object->AddComponent<Engine::MeshFilter>();
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetShadowCasting(Engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
    auto* effect = object->AddComponent<TextEffectObject>();
    effect->_meshFilter = filter;
    effect->_meshRenderer = renderer;
    return effect;
}

void TextEffectObject::SetMesh(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                               std::shared_ptr<Engine::Texture> texture) {
    // A missing filter or renderer is skipped, but the block keeps the texture either way.
    if (Engine::MeshFilter* f = _meshFilter.Get()) f->SetSharedMesh(std::move(mesh));
    _block.SetTexture(Text::MainTexProperty, std::move(texture));
    if (Engine::MeshRenderer* r = _meshRenderer.Get()) {
        r->SetMaterial(std::move(material));
        r->SetPropertyBlock(_block);
    }
}

// Destroys the whole child object, so the filter and renderer go with this component.
void TextEffectObject::Destroy() { Engine::Object::Destroy(GetSceneObject()); }

}  // namespace Brannock::UI
