#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Notifications/FeatureUnlockListener.h"
#include "Scripts/UI/Buttons/BaseFeatureButton.h"

namespace Brannock::UI {
class BaseButton;
}
namespace Engine {
class Transform;
}
namespace Geartide::Notifications {
class BaseItemNotification;
class ItemNotificationView;
}  // namespace Geartide::Notifications

namespace Geartide::UI::Buttons {

// A button of the in-game page that stays locked (locked look, its own collider off) until its
// feature is ready, with a badge fed by a notification counter. It follows its feature from Setup
// until the feature is ready, through the unlock and, for a feature with a preview, the receive.
// Fields: Icon, _notificationView (optional), _button, _unlockedContainer, _lockedContainer.
class FeatureButton : public BaseFeatureButton {
    ENGINE_COMPONENT(FeatureButton)

public:
    FeatureButton() = default;
    // A copy is not set up.
    FeatureButton(const FeatureButton& other);
    ~FeatureButton() override;

    // A tap while unlocked / while locked.
    Engine::Event<> Click;
    Engine::Event<> ClickLocked;

    Notifications::ItemNotificationView* NotificationView() const { return _notificationView.Get(); }
    const std::string& FeatureName() const { return _featureName; }
    void SetFeatureName(std::string name) { _featureName = std::move(name); }
    bool IsEnabled() const { return _isEnabled; }

    // Binds the button to the feature and the counter (which may be null and must outlive the
    // button). A feature the gate does not know keeps it locked.
    void Setup(Notifications::BaseItemNotification* notification, std::string featureName);
    // The lock state and the badge anew, then the icon's punch.
    void ChangeState() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    void ChangeButtonState();
    void OnNotificationValueChanged();
    void OnButtonClick();
    void SetBadge(int value);

    Engine::Ref<Notifications::ItemNotificationView> _notificationView;
    Engine::Ref<Brannock::UI::BaseButton> _button;
    Engine::Ref<Engine::Transform> _unlockedContainer;
    Engine::Ref<Engine::Transform> _lockedContainer;
    Notifications::BaseItemNotification* _notification = nullptr;
    bool _isEnabled = false;
    std::string _featureName;
    Notifications::FeatureUnlockListener _unlock;
    Engine::ScopedSubscription _buttonClick;
    Engine::ScopedSubscription _notificationChanged;
};

}  // namespace Geartide::UI::Buttons
