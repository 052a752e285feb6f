/*
 * Takes a popup through its show and hide, raising a class-wide event at the steps around the two
 * animations and playing a sound as each direction starts. Preparing it subscribes the back button
 * and the area behind it to the same handler, which leads to Close. The camera request made in
 * OnShowStart is withdrawn in OnHideComplete, so it covers the closing animation too.
 */
#include "Scripts/UI/UIFlow/Popup.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Animations/AnimationsSet.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide {

Popup::~Popup() = default;

void Popup::BackPressed() {
    if (_backButton) Close();
}

void Popup::PlaySound(Brannock::SoundsNames sound) {
    // A run without a sound service has no catalogue to look the id up in.
    if (sound == Brannock::Undefined || !Extensions::AudiClipExtensions::Instance()) return;
    Extensions::AudiClipExtensions::PlaySound(sound);
}

void Popup::Attach(Brannock::UI::BaseButton* button, Engine::ScopedSubscription& subscription) {
    // A popup may be prepared more than once. The active subscription is kept then, so one click
    // still calls BackPressed once. A missing button is simply skipped.
    if (!button || subscription.IsActive()) return;
    // The handler captures this, which is why the subscription is a member of the popup: it ends
    // together with the object it calls.
    subscription = button->Click.Subscribe([this] { BackPressed(); });
}

Engine::Task<void> Popup::OnPrepare() {
    Attach(_backButton.Get(), _backButtonClick);
    // The area is subscribed even when there is no back button; the check in BackPressed then
    // turns its clicks into nothing.
    Attach(_backCollider.Get(), _backColliderClick);
    Raise(Prepared);
    return {};
}

Engine::Task<void> Popup::OnShowStart() {
    Brannock::UI::CameraManager::AddCameraRequest(*GetSceneObject());
    Raise(OpenStarted);
    // The sound follows the event, so listeners to OpenStarted have run before it plays.
    PlaySound(_openSound);
    return {};
}

Engine::Task<void> Popup::PlayOpenAnimation() {
    auto* animation = _animation.Get();
    if (!animation) return {};
    // From the start, also when the popup comes back on top.
    animation->Hide();
    return animation->DoShow(0);
}

Engine::Task<void> Popup::OnShowComplete() {
    Raise(OpenCompleted);
    return {};
}

Engine::Task<void> Popup::OnHideStart() {
    Raise(CloseStarted);
    PlaySound(_closeSound);
    return {};
}

Engine::Task<void> Popup::PlayCloseAnimation() {
    if (auto* animation = _animation.Get()) return animation->DoHide(0);
    return {};
}

Engine::Task<void> Popup::OnHideComplete() {
    Raise(CloseCompleted);
    // Comes after the event, so listeners to CloseCompleted still run with the camera request in
    // place.
    Brannock::UI::CameraManager::RemoveCameraRequest(*GetSceneObject());
    return {};
}

void Popup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Window::ReadFields(fields, reader);
    reader.ReadRef(fields, "_backCollider", _backCollider);
    reader.ReadRef(fields, "_backButton", _backButton);
    reader.ReadRef(fields, "_animation", _animation);
    reader.Read(fields, "_openSound", _openSound);
    reader.Read(fields, "_closeSound", _closeSound);
}

void Popup::RemapReferences(const Engine::ReferenceMap& map) {
    Window::RemapReferences(map);
    map.Remap(_backCollider, _backButton, _animation);
}

}  // namespace Geartide
