#pragma once

#include "Scripts/Notifications/ItemNotificationView.h"

namespace Brannock::UI {
class Text;
}

namespace Geartide::Notifications {

// A badge with a number. Field: _labelAmount (a Text).
class ItemNotificationCounterView : public ItemNotificationView {
    ENGINE_COMPONENT(ItemNotificationCounterView)

public:
    static constexpr float CountDuration = 0.3f;
    static constexpr float LabelPunch = 0.45f;

    ItemNotificationCounterView() = default;
    ItemNotificationCounterView(const ItemNotificationCounterView& other)
        : ItemNotificationView(other), _labelAmount(other._labelAmount) {}
    ~ItemNotificationCounterView() override;

    // The base; then a value above 0 on the label (0 or below leaves the label as it was).
    void SetValue(int32_t value) override;
    // From 0 the value is written at once and the badge shows; otherwise the label counts to it.
    Engine::Task<void> DoSetValue(int32_t value) override;
    // Counts the label from the value shown to value over duration with a punch of the label; ends
    // when the count completes, or at once when a later value stops it.
    Engine::Task<void> Animation(int32_t value, float duration);
    // One step of the count: the value shown, and its whole part on the label.
    void SetValueFromAnimation(float value);

    Brannock::UI::Text* Label() const { return _labelAmount.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void WriteLabel(int32_t value);

    Engine::Ref<Brannock::UI::Text> _labelAmount;
};

}  // namespace Geartide::Notifications
