/*
 * Covers a layer with a coloured image whose alpha is tweened, for two kinds of user: the static
 * calls share the one fade kept in s_fade, while a Scope takes its own from the recycler. Both end
 * up in ShowInstance and HideInstance, which place and fade the image but leave taking and
 * releasing it to their callers.
 */
#include "Scripts/UI/Elements/Fade.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Ease.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Extensions/GraphicsObjectExtensions.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"
#include "UIFramework/Recycler/Recycler.h"

namespace Geartide {

namespace {
// Held as a Ref, so a fade destroyed elsewhere counts as none and the next Show takes a new one.
Engine::HostLocal<Engine::Ref<Fade>> s_fade;

Engine::Task<void> Animate(Brannock::UI::Image& image, Fade& target, float alpha, float duration) {
    auto tween = Brannock::UI::GraphicTweens::FadeTo(image, alpha, duration);
    tween.SetEase(Engine::Ease::Linear).SetTarget(&target);
    co_await tween.AwaitCompletion();
}
}  // namespace

Fade::~Fade() = default;

Fade* Fade::Current() { return s_fade.Get().Get(); }

Engine::Task<void> Fade::Show(int layer, float duration, float fadeIn) {
    return Show(layer, duration, Engine::Color::Black(), fadeIn);
}

Engine::Task<void> Fade::Show(int layer, float duration, Engine::Color color, float fadeIn) {
    if (Current()) co_return;
    auto* fade = Brannock::UI::Recycler::Get<Fade>();
    if (!fade) co_return;
    // Stored before the fade-in is awaited, so a Hide or SetLayer made during it finds the fade.
    s_fade.Get() = fade;
    co_await fade->ShowInstance(color, layer, duration, fadeIn);
}

Engine::Task<void> Fade::Hide(float duration) {
    Engine::Ref<Fade> fade = Current();
    if (!fade) co_return;
    // Current still returns the fade during this wait, so a Show made now does nothing.
    co_await fade->HideInstance(duration);
    if (fade) Brannock::UI::Recycler::Release(fade.Get());
    // Emptied only if it still holds this fade, which leaves alone one stored meanwhile.
    if (s_fade.Get() == fade) s_fade.Get() = Engine::Ref<Fade>();
}

void Fade::SetLayer(int layer) {
    if (auto* fade = Current()) fade->PutOnLayer(layer);
}

void Fade::PutOnLayer(int layer) { Brannock::SceneObjectExtensions::SetLayerRecursive(*GetSceneObject(), layer); }

Engine::Task<void> Fade::ShowInstance(Engine::Color color, int layer, float duration, float fadeIn) {
    auto* image = _image.Get();
    if (image) image->SetColor(Engine::ToColor32(color));
    PutOnLayer(layer);
    GetSceneObject()->SetActive(true);
    GetTransform()->SetParent(nullptr, true);
    auto* camera = Brannock::UI::CameraManager::GetCamera(layer, false);
    if (!camera || !image) co_return;
    glm::vec3 position = camera->GetTransform()->Position();
    // One unit beyond the near plane: a camera at z -10 with a near plane at 0.3 puts the fade at
    // -8.7.
    position.z += camera->NearClipPlane() + 1;
    GetTransform()->SetPosition(position);
    // SetColor gave the image the colour's own alpha, so it is reset for the fade to start from
    // nothing. The end value is fadeIn: a colour with alpha 0.5 and a fadeIn of 1 ends opaque.
    Brannock::UI::GraphicsObjectExtensions::SetAlpha(*image, 0);
    co_await Animate(*image, *this, fadeIn, duration);
}

Engine::Task<void> Fade::HideInstance(float duration) {
    if (auto* image = _image.Get()) co_await Animate(*image, *this, 0, duration);
}

void Fade::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_image", _image);
}

void Fade::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_image);
}

// The fade is taken here, ahead of ShowAsync; if the recycler gives none, the other calls do
// nothing.
Fade::Scope::Scope(int layer, float duration, Engine::Color color, float fadeIn)
    : _scopedFade(Brannock::UI::Recycler::Get<Fade>()),
      _layer(layer),
      _duration(duration),
      _color(color),
      _fadeIn(fadeIn) {}

Engine::Task<void> Fade::Scope::ShowAsync() {
    if (auto* fade = _scopedFade.Get()) co_await fade->ShowInstance(_color, _layer, _duration, _fadeIn);
}

Engine::Task<void> Fade::Scope::HideAsync(float duration) {
    if (auto* fade = _scopedFade.Get()) co_await fade->HideInstance(duration);
}

void Fade::Scope::SetLayer(int layer) {
    if (auto* fade = _scopedFade.Get()) fade->PutOnLayer(layer);
}

void Fade::Scope::Dispose() {
    if (auto* fade = _scopedFade.Get()) Brannock::UI::Recycler::Release(fade);
    // Emptied so that the destructor, which calls Dispose again, does not release the same fade
    // twice.
    _scopedFade = Engine::Ref<Fade>();
}

}  // namespace Geartide
