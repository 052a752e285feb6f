/*
 * Shows a mask over the screen with a highlighted place, using one plane (_overlap) that is moved,
 * resized and faded. The static calls find the current mask through s_instance, which Start sets,
 * and do nothing while there is none. Show and Set put the plane in place at once through Place,
 * Show then fading it in; AddMask instead glides the plane from where it is to a new place and
 * size. Hide fades it out and returns it to the mask, ready for the next Show.
 */
#include "Scripts/Tutorials/Views/TutorialMask.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/Tutorials/Views/TutorialMaskPlane.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "UIFramework/Element/Element.h"

namespace Geartide::Tutorials {

namespace {
// A Ref rather than a raw pointer, so Instance() gives null once the mask is destroyed.
Engine::HostLocal<Engine::Ref<TutorialMask>> s_instance;
}  // namespace

// The pictures are shared with the source, not duplicated.
TutorialMask::TutorialMask(const TutorialMask& other)
    : Engine::Behaviour(other),
      _overlap(other._overlap),
      _showAlpha(other._showAlpha),
      _showDuration(other._showDuration),
      _hideDuration(other._hideDuration),
      _squareMask(other._squareMask),
      _circleMask(other._circleMask),
      _triangleMask(other._triangleMask),
      _ellipseMask(other._ellipseMask) {}

TutorialMask* TutorialMask::Instance() { return s_instance.Get().Get(); }

void TutorialMask::Start() {
    // The mask whose Start ran last is the one that the static calls use.
    s_instance.Get() = Engine::Ref<TutorialMask>(this);
    // Hidden until shown.
    if (TutorialMaskPlane* plane = _overlap.Get()) {
        plane->SetAlpha(0.0f);
        plane->GetTransform()->SetLocalScale(BaseScale);
    }
}

const std::shared_ptr<Engine::Sprite>& TutorialMask::Picture(MaskShape shape) const {
    switch (shape) {
        case MaskShape::Circle: return _circleMask;
        case MaskShape::Triangle: return _triangleMask;
        case MaskShape::Ellipse: return _ellipseMask;
        // Covers Square and any value without a case of its own.
        default: return _squareMask;
    }
}

// Uses the element's world position and its size, with the square picture and the scale effect on.
TutorialMask::HighlightParams TutorialMask::ParamsOf(Brannock::UI::Element& element) {
    const glm::vec3 position = element.GetTransform()->Position();
    const glm::vec2 size = element.Size();
    return HighlightParams(position.x, position.y, size.x, size.y, true, MaskShape::Square);
}

Engine::Task<void> TutorialMask::Show(Brannock::UI::Element& element) { return Show(ParamsOf(element), 0.15f, 1.0f); }

Engine::Task<void> TutorialMask::Show(HighlightParams params, float multiplier, float scaleModifier) {
    // Held by Ref in the coroutine, and a missing mask ends the task at once.
    Engine::Ref<TutorialMask> mask(Instance());
    if (mask) co_await mask->ShowInstance(params, multiplier, scaleModifier);
}

Engine::Task<void> TutorialMask::Show(HighlightParams params, Engine::Transform* parent, float multiplier,
                                      float scaleModifier) {
    // The fade takes time, and the parent or the mask may be gone when it ends, so the parent is
    // kept by Ref and the mask is looked up again. The plane joins the parent only after the fade;
    // HideInstance takes it back.
    Engine::Ref<Engine::Transform> keptParent(parent);
    co_await Show(params, multiplier, scaleModifier);
    Engine::Ref<TutorialMask> mask(Instance());
    TutorialMaskPlane* plane = mask ? mask->_overlap.Get() : nullptr;
    if (plane && keptParent) plane->GetTransform()->SetParent(keptParent.Get(), true);
}

Engine::Task<void> TutorialMask::AddMask(Brannock::UI::Element& element) { return AddMask(ParamsOf(element), 0.15f); }

Engine::Task<void> TutorialMask::AddMask(HighlightParams params, float multiplier) {
    Engine::Ref<TutorialMask> mask(Instance());
    if (!mask) co_return;
    // The picture changes at once, while place and size glide over in ShowMask. WithScale plays no
    // part here.
    if (TutorialMaskPlane* plane = mask->_overlap.Get()) plane->SetTexture(mask->Picture(params.Shape));
    co_await mask->ShowMask(params.Position, params.Size, multiplier);
}

Engine::Task<void> TutorialMask::AddMask(const glm::vec3& position, const glm::vec2& size, float multiplier) {
    Engine::Ref<TutorialMask> mask(Instance());
    // Keeps the picture that the plane has already; z is dropped.
    if (mask) co_await mask->ShowMask(glm::vec2(position.x, position.y), size, multiplier);
}

Engine::Task<void> TutorialMask::Hide() {
    Engine::Ref<TutorialMask> mask(Instance());
    if (mask) co_await mask->HideInstance();
}

// The immediate form of Show: alpha and scale get their final values with no tween, so WithScale
// makes no difference.
void TutorialMask::Set(HighlightParams params, float multiplier, float scaleModifier) {
    TutorialMask* mask = Instance();
    TutorialMaskPlane* plane = mask ? mask->_overlap.Get() : nullptr;
    if (!plane) return;
    mask->Place(params, multiplier);
    plane->SetAlpha(mask->_showAlpha);
    plane->GetTransform()->SetLocalScale(BaseScale * scaleModifier);
}

// The caller must have checked that _overlap is set, since the plane is used here without a test.
void TutorialMask::Place(const HighlightParams& params, float multiplier) {
    TutorialMaskPlane* plane = _overlap.Get();
    // HideInstance leaves the plane's object inactive, so it has to be switched on again.
    plane->GetSceneObject()->SetActive(true);
    Engine::Transform* transform = plane->GetTransform();
    const glm::vec3 at = transform->Position();
    // Only x and y come from the params. A plane at z 5 with a position of (2, 3) goes to (2, 3,
    // 5).
    transform->SetPosition(glm::vec3(params.Position, at.z));
    plane->SetSize(params.Size, multiplier);
    plane->SetTexture(Picture(params.Shape));
}

Engine::Task<void> TutorialMask::ShowInstance(HighlightParams params, float multiplier, float scaleModifier) {
    TutorialMaskPlane* plane = _overlap.Get();
    if (!plane) co_return;
    Place(params, multiplier);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Join(plane->FadeTo(_showAlpha, _showDuration).SetEase(Engine::Ease::InOutSine));
    if (params.WithScale) {
        Engine::Transform* transform = plane->GetTransform();
        // Starts 30% too large and shrinks onto the place during the fade: a scaleModifier of 0.5
        // runs from 0.65 to 0.5 times BaseScale. It is set before the tween is made so that the
        // tween starts from there. Without WithScale the plane keeps the scale it has.
        transform->SetLocalScale(BaseScale * scaleModifier * 1.3f);
        sequence.Join(Engine::TransformTweens::Scale(*transform, BaseScale * scaleModifier, _showDuration)
                          .SetEase(Engine::Ease::InOutSine));
    }
    sequence.SetTarget(this);
    co_await sequence.AwaitCompletion();
}

Engine::Task<void> TutorialMask::ShowMask(glm::vec2 position, glm::vec2 size, float multiplier) {
    TutorialMaskPlane* plane = _overlap.Get();
    if (!plane) co_return;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Fade, size and move share one duration and ease, so they arrive together. The fade runs from
    // the current alpha, which a plane already shown has at _showAlpha.
    sequence.Join(plane->FadeTo(_showAlpha, _showDuration).SetEase(Engine::Ease::InOutSine));
    sequence.Join(plane->SizeTo(size, _showDuration, Engine::Ease::InOutSine, multiplier));
    sequence.Join(Engine::TransformTweens::Move(*plane->GetTransform(), glm::vec3(position, 0.0f), _showDuration)
                      .SetEase(Engine::Ease::InOutSine));
    sequence.SetTarget(this);
    co_await sequence.AwaitCompletion();
}

Engine::Task<void> TutorialMask::HideInstance() {
    TutorialMaskPlane* plane = _overlap.Get();
    // With no plane, or one already switched off, there is nothing to fade and the task ends at
    // once.
    if (!plane || !plane->GetSceneObject()->ActiveSelf()) co_return;
    // Both the mask and the plane may be destroyed during the fade, the plane perhaps with the
    // parent that Show gave it, so each is checked afterwards.
    Engine::Ref<TutorialMask> self(this);
    Engine::Ref<TutorialMaskPlane> kept(plane);
    Engine::Tween fade = plane->FadeTo(0.0f, _hideDuration).SetEase(Engine::Ease::OutSine);
    co_await fade.AwaitCompletion();
    if (!self || !kept) co_return;
    // Undoes what a caller may have changed: the plane leaves a borrowed parent, and it and its
    // children go back to the tutorial layer. This waits for the fade, so the plane stays with
    // that parent while it is still visible.
    kept->GetTransform()->SetParent(GetTransform(), true);
    Brannock::SceneObjectExtensions::SetLayerRecursive(*kept->GetSceneObject(), LayerHelper::Tutorial);
    kept->GetSceneObject()->SetActive(false);
}

void TutorialMask::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_overlap", _overlap);
    reader.Read(fields, "_showAlpha", _showAlpha);
    reader.Read(fields, "_showDuration", _showDuration);
    reader.Read(fields, "_hideDuration", _hideDuration);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_squareMask", reader, _squareMask);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_circleMask", reader, _circleMask);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_triangleMask", reader, _triangleMask);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_ellipseMask", reader, _ellipseMask);
}

void TutorialMask::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    // Only the plane is a scene reference; the pictures are shared sprites and need no remapping.
    map.Remap(_overlap);
}

}  // namespace Geartide::Tutorials
