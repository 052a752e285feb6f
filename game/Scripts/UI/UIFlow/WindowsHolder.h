#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "UIFlow/Manager/WindowAssetReference.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brannock::UI {
class Image;
}
namespace Brannock::UIFlow {
class View;
}

namespace Geartide {

// The place of one window layer in the scene: the layer's window assets, the root of shown windows,
// the pool of loaded windows that are not shown, the touch blocker of transitions and the backdrop
// that fades in under the layer's first window. Fields (template):
//   _layer, _fade (Image), _blocker (object), _root, _pool (transforms),
//   _windows: [ { "asset": "UI/Windows/Name", "type": "ViewClass" }, ... ]
class WindowsHolder : public Engine::Behaviour {
    ENGINE_COMPONENT(WindowsHolder)

public:
    WindowsHolder() = default;
    WindowsHolder(const WindowsHolder& other) = default;
    ~WindowsHolder() override;

    int Layer() const { return _layer; }
    Engine::Transform* Pool() const { return _pool.Get(); }
    const std::vector<Brannock::UIFlow::WindowAssetReference>& Windows() const { return _windows; }

    // The backdrop's full alpha comes from the template's colour of _fade; the blocker starts off.
    void Awake() override;
    void Init(int layer, Engine::SceneObject* blocker, Brannock::UI::Image* fadedImage, Engine::Transform* root);

    // Switches the backdrop on, then fades it to its full alpha over 0.2 s.
    Engine::Task<void> PlayFadeIn();
    // Fades the backdrop out over 0.2 s, then switches it off. Neither stops the other.
    Engine::Task<void> PlayFadeOut();
    void EnableBlocker(bool isActive);
    // Under the pool, keeping the world position.
    void MoveToPool(Brannock::UIFlow::View& view);
    // Under the root, keeping the world position, then at local scale 1 and local position 0.
    void MoveToActive(Brannock::UIFlow::View& view);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    int _layer = 0;
    Engine::Ref<Brannock::UI::Image> _fade;
    Engine::Ref<Engine::SceneObject> _blocker;
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<Engine::Transform> _pool;
    std::vector<Brannock::UIFlow::WindowAssetReference> _windows;
    Engine::Ref<Engine::SceneObject> _fadedSubstrate;
    float _fadeAlpha = 0;
};

}  // namespace Geartide
