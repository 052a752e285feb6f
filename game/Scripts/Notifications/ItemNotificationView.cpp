/*
 * Shows or hides a badge by the sign of its value and keeps the skeleton's idle in step. SetValue
 * and DoSetValue both stop a running count first, then go through the show or hide pair, which
 * drives the optional animation and the idle. CurrentValue and Sequence are shared with derived
 * badges that count.
 */
#include "Scripts/Notifications/ItemNotificationView.h"

#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide::Notifications {

// CurrentValue, Sequence and the idle flag keep their defaults, so a copy starts from 0.
ItemNotificationView::ItemNotificationView(const ItemNotificationView& other)
    : Element(other),
      _animation(other._animation),
      _skeleton(other._skeleton),
      _useSkeletonIdle(other._useSkeletonIdle),
      _ignoreHierarchyState(other._ignoreHierarchyState) {}

ItemNotificationView::~ItemNotificationView() = default;

void ItemNotificationView::Awake() {
    Element::Awake();
    auto* skeleton = _skeleton.Get();
    // The skeleton is optional; one that is not used for an idle is switched off.
    if (!skeleton) return;
    if (_useSkeletonIdle)
        skeleton->Initialize(true);
    else
        skeleton->SetEnabled(false);
}

// CurrentValue stays as it was; only the look is reset.
void ItemNotificationView::OnDisable() { Hide(); }

void ItemNotificationView::StopSequence() {
    if (Sequence.IsValid()) Sequence.Kill();
    Sequence = Engine::Sequence();
}

void ItemNotificationView::PlayIdle() {
    // The flag keeps repeated shows from restarting a loop that already plays.
    if (!_useSkeletonIdle || _isPlayingIdle) return;
    _isPlayingIdle = true;
    if (auto* skeleton = _skeleton.Get()) skeleton->SetAnimation(0, IdleAnimation, true);
}

void ItemNotificationView::StopIdle() {
    // The init pose is set only after an idle, so hiding a hidden badge leaves the skeleton alone.
    if (!_useSkeletonIdle || !_isPlayingIdle) return;
    _isPlayingIdle = false;
    if (auto* skeleton = _skeleton.Get()) skeleton->SetAnimation(0, InitAnimation, false);
}

void ItemNotificationView::Show() {
    if (auto* animation = _animation.Get()) animation->Show();
    PlayIdle();
}

void ItemNotificationView::Hide() {
    StopIdle();
    if (auto* animation = _animation.Get()) animation->Hide();
}

Engine::Task<void> ItemNotificationView::DoShow() {
    // The badge may be destroyed while the animation is awaited, so it is checked before the idle
    // starts. DoHide touches no member after its await and needs no such check.
    Engine::Ref<ItemNotificationView> self(this);
    if (auto* animation = _animation.Get()) co_await animation->DoShow(0);
    if (self) PlayIdle();
}

Engine::Task<void> ItemNotificationView::DoHide() {
    StopIdle();
    if (auto* animation = _animation.Get()) co_await animation->DoHide(0);
}

void ItemNotificationView::SetValue(int32_t value) {
    StopSequence();
    // Stored before the activity check, so an inactive badge still takes the value without
    // changing its look.
    CurrentValue = static_cast<float>(value);
    if (!_ignoreHierarchyState && !GetSceneObject()->ActiveInHierarchy()) return;
    if (value <= 0)
        Hide();
    else
        Show();
}

Engine::Task<void> ItemNotificationView::DoSetValue(int32_t value) {
    StopSequence();
    if (value > 0)
        co_await DoShow();
    else
        co_await DoHide();
}

void ItemNotificationView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_skeleton", _skeleton);
    reader.Read(fields, "_useSkeletonIdle", _useSkeletonIdle);
    reader.Read(fields, "_ignoreHierarchyState", _ignoreHierarchyState);
}

void ItemNotificationView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_animation, _skeleton);
}

}  // namespace Geartide::Notifications
