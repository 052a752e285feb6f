/*
 * Keeps the scene side of one window layer: it moves views between the pool and the shown root,
 * fades the backdrop and switches the touch blocker. Awake derives the backdrop's full alpha and
 * its object from the fade image, and both fades rely on these values. Most references are checked
 * before use, so a layer may go without a backdrop or a blocker.
 */
#include "Scripts/UI/UIFlow/WindowsHolder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/UI/UIFlow/ImageExtensions.h"
#include "UIFlow/Views/View.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

namespace {
constexpr float FadeDuration = 0.2f;
}

WindowsHolder::~WindowsHolder() = default;

void WindowsHolder::Awake() {
    if (auto* fade = _fade.Get()) {
        // Must be read before a fade runs, as PlayFadeOut takes the image's alpha down to 0. With
        // a template alpha of 0.6, each fade-in ends at 0.6 and not at 1.
        _fadeAlpha = fade->Color().a;
        _fadedSubstrate = fade->GetSceneObject();
    }
    if (auto* blocker = _blocker.Get()) blocker->SetActive(false);
}

void WindowsHolder::Init(int layer, Engine::SceneObject* blocker, Brannock::UI::Image* fadedImage,
                         Engine::Transform* root) {
    // Sets up from code what the template fields would give. The pool is not among the arguments,
    // and Awake is what derives the alpha and the backdrop's object from the image passed here.
    _layer = layer;
    _blocker = blocker;
    _fade = fadedImage;
    _root = root;
}

Engine::Task<void> WindowsHolder::PlayFadeIn() {
    if (auto* substrate = _fadedSubstrate.Get()) substrate->SetActive(true);
    if (auto* fade = _fade.Get()) co_await ImageExtensions::SetAlpha(*fade, _fadeAlpha, FadeDuration);
}

Engine::Task<void> WindowsHolder::PlayFadeOut() {
    // The holder can be destroyed while the fade is awaited. The reference then tests as null and
    // the coroutine ends without touching its members. PlayFadeIn needs no such check because it
    // uses nothing after its await.
    Engine::Ref<WindowsHolder> self = this;
    if (auto* fade = _fade.Get()) co_await ImageExtensions::SetAlpha(*fade, 0, FadeDuration);
    if (!self) co_return;
    if (auto* substrate = _fadedSubstrate.Get()) substrate->SetActive(false);
}

void WindowsHolder::EnableBlocker(bool isActive) {
    if (auto* blocker = _blocker.Get()) blocker->SetActive(isActive);
}

void WindowsHolder::MoveToPool(Brannock::UIFlow::View& view) { view.GetTransform()->SetParent(_pool.Get(), true); }

void WindowsHolder::MoveToActive(Brannock::UIFlow::View& view) {
    Engine::Transform* transform = view.GetTransform();
    transform->SetParent(_root.Get(), true);
    // Keeping the world position makes the reparenting rewrite the local values, so these resets
    // have to come after it.
    transform->SetLocalScale({1, 1, 1});
    transform->SetLocalPosition({0, 0, 0});
}

void WindowsHolder::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "_layer", _layer);
    reader.ReadRef(fields, "_fade", _fade);
    reader.ReadRef(fields, "_blocker", _blocker);
    reader.ReadRef(fields, "_root", _root);
    reader.ReadRef(fields, "_pool", _pool);
    if (auto it = fields.find("_windows"); it != fields.end() && it->is_array()) {
        // An array in the template replaces the list, even when it is empty; with the field
        // missing or of another kind, the list stays as it was.
        _windows.clear();
        for (const auto& window : *it) {
            // A bad entry costs only itself: if the second of three has no "type", it is logged,
            // and the first and third are kept in order.
            if (!window.is_object() || !window.contains("asset") || !window.contains("type") ||
                !window["asset"].is_string() || !window["type"].is_string()) {
                reader.LogError("a window entry needs the texts \"asset\" and \"type\"");
                continue;
            }
            _windows.emplace_back(window["asset"].get<std::string>(), window["type"].get<std::string>());
        }
    }
}

void WindowsHolder::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    // _fadedSubstrate is not a template field, but the default copy constructor copies it. Without
    // the remap, a copied holder could go on switching the original's backdrop.
    map.Remap(_fade, _blocker, _root, _pool, _fadedSubstrate);
}

}  // namespace Geartide
