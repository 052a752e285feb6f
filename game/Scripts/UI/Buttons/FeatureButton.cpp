/*
 * Switches a button between a locked and an unlocked look by asking the feature gate, and copies a
 * counter into its badge. Setup binds both sources; later changes arrive through the unlock
 * listener and the counter's event and run the same update methods again. Taps are split into two
 * events by the lock flag stored at the last update.
 */
#include "Scripts/UI/Buttons/FeatureButton.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Notifications/BaseItemNotification.h"
#include "Scripts/Notifications/ItemNotificationView.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::UI::Buttons {

// The counter, the lock flag and the subscriptions are not copied, since the callbacks capture the
// source object. The copy needs its own Setup.
FeatureButton::FeatureButton(const FeatureButton& other)
    : BaseFeatureButton(other),
      _notificationView(other._notificationView),
      _button(other._button),
      _unlockedContainer(other._unlockedContainer),
      _lockedContainer(other._lockedContainer),
      _featureName(other._featureName) {}

FeatureButton::~FeatureButton() = default;

void FeatureButton::Awake() {
    BaseFeatureButton::Awake();
    if (auto* badge = _notificationView.Get()) badge->Hide();
    if (auto* button = _button.Get()) _buttonClick = button->Click.Subscribe([this] { OnButtonClick(); });
}

void FeatureButton::Setup(Notifications::BaseItemNotification* notification, std::string featureName) {
    _notification = notification;
    _featureName = std::move(featureName);
    // Has to run before the badge is filled: the badge update tests whether the unlocked container
    // is active, and this call is what activates it. The name is read from the member from here on
    // because the parameter has been moved from.
    ChangeButtonState();
    _unlock.Listen(_featureName, [this] { ChangeButtonState(); });
    // Dropped before the null test, so a second Setup without a counter does not leave the old one
    // feeding the badge.
    _notificationChanged.Reset();
    if (!notification) {
        SetBadge(0);
        return;
    }
    OnNotificationValueChanged();
    _notificationChanged = notification->ValueChanged.Subscribe([this] { OnNotificationValueChanged(); });
}

void FeatureButton::ChangeButtonState() {
    _isEnabled = Triggers::IFeatureUnlocks::IsReady(_featureName);
    if (Engine::Collider2D* collider = Collider()) collider->SetEnabled(_isEnabled);
    if (Engine::Transform* locked = _lockedContainer.Get()) locked->GetSceneObject()->SetActive(!_isEnabled);
    if (Engine::Transform* unlocked = _unlockedContainer.Get()) unlocked->GetSceneObject()->SetActive(_isEnabled);
}

void FeatureButton::OnNotificationValueChanged() {
    Engine::Transform* unlocked = _unlockedContainer.Get();
    // An amount that arrives while the unlocked look is hidden is not kept. ChangeState asks the
    // counter again, so the badge can catch up there.
    if (!unlocked || !unlocked->GetSceneObject()->ActiveInHierarchy() || !_notification) return;
    SetBadge(_notification->Amount());
}

void FeatureButton::SetBadge(int value) {
    if (auto* badge = _notificationView.Get()) badge->SetValue(value);
}

void FeatureButton::OnButtonClick() {
    // Uses the stored flag and not the gate, so a tap agrees with the look on screen.
    if (_isEnabled)
        Click.Raise();
    else
        ClickLocked.Raise();
}

void FeatureButton::ChangeState() {
    ChangeButtonState();
    // Written without the visibility test used for counter events; no counter counts as 0.
    SetBadge(_notification ? _notification->Amount() : 0);
    BaseFeatureButton::ChangeState();
}

void FeatureButton::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseFeatureButton::ReadFields(fields, reader);
    reader.ReadRef(fields, "_notificationView", _notificationView);
    reader.ReadRef(fields, "_button", _button);
    reader.ReadRef(fields, "_unlockedContainer", _unlockedContainer);
    reader.ReadRef(fields, "_lockedContainer", _lockedContainer);
    reader.Read(fields, "FeatureName", _featureName);
}

void FeatureButton::RemapReferences(const Engine::ReferenceMap& map) {
    BaseFeatureButton::RemapReferences(map);
    // The counter is a plain pointer given by Setup, not a template reference, so it is not
    // remapped.
    map.Remap(_notificationView, _button, _unlockedContainer, _lockedContainer);
}

}  // namespace Geartide::UI::Buttons
