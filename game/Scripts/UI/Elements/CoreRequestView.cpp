/*
 * Shows and hides a request button, using flags to settle DoShow and DoHide calls that overlap a
 * running show. _isShowing is set for the length of the show animation and _isShowed after it; a
 * DoHide in between only leaves a note, which DoShow acts on at its end.
 */
#include "Scripts/UI/Elements/CoreRequestView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide {

void CoreRequestView::Start() {
    Element::Start();
    // Subscribed before the early return below, so a view shown ahead of Start still gets its
    // clicks.
    if (auto* button = _button.Get()) _buttonClick = button->Click.Subscribe([this] { OnButtonClick(); });
    // Bound and shown before its first frame: it stays as its driver set it.
    if (_isShowed || _isShowing) return;
    if (auto* animation = _animation.Get()) animation->Hide();
    SetColliderEnabled(false);
}

void CoreRequestView::OnButtonClick() {
    if (_isShowed) Click.Raise();
}

void CoreRequestView::SetColliderEnabled(bool enabled) {
    if (Engine::Collider2D* collider = Collider()) collider->SetEnabled(enabled);
}

Engine::Task<void> CoreRequestView::DoShow() {
    // Cleared before the early return: show, hide, show during one animation drops the hide, and
    // the button stays.
    _hideAfterShow = false;
    if (_isShowed || _isShowing) co_return;
    Engine::Ref<CoreRequestView> self(this);
    _isShowing = true;
    if (auto* animation = _animation.Get()) co_await animation->DoShow(0);
    if (!self) co_return;
    _isShowing = false;
    _isShowed = true;
    SetColliderEnabled(true);
    // The work it called for was done while it appeared.
    if (std::exchange(_hideAfterShow, false)) co_await DoHide();
}

Engine::Task<void> CoreRequestView::DoHide() {
    if (_isShowing) {
        _hideAfterShow = true;
        // The caller does not wait for the real hide, which runs later inside the pending DoShow.
        co_return;
    }
    if (!_isShowed) co_return;
    _isShowed = false;
    // Off before the animation starts, so touches end as the button begins to leave.
    SetColliderEnabled(false);
    if (auto* animation = _animation.Get()) co_await animation->DoHide(0);
}

void CoreRequestView::Hide() {
    _isShowed = false;
    _hideAfterShow = false;
    SetColliderEnabled(false);
    if (auto* animation = _animation.Get()) animation->Hide();
}

void CoreRequestView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_button", _button);
}

void CoreRequestView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_animation, _button);
}

}  // namespace Geartide
