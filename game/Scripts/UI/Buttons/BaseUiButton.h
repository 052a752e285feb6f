#pragma once

#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Interfaces/IPressable.h"
#include "VibrationFeedback/HapticType.h"

namespace Geartide::UI::Buttons {

// A button that gives haptic feedback when a pointer goes down on it and when it is released,
// through the vibration gate (nothing while vibration is off, each kind at most once a frame).
// Fields: _vibrationDown, _vibrationUp (haptic kinds by number).
class BaseUiButton : public Brannock::UI::BaseButton, public Brannock::UI::IPressable {
    ENGINE_COMPONENT(BaseUiButton)

public:
    BaseUiButton() = default;
    BaseUiButton(const BaseUiButton& other) = default;
    ~BaseUiButton() override;

    Brannock::HapticType VibrationDown() const { return _vibrationDown; }
    Brannock::HapticType VibrationUp() const { return _vibrationUp; }

    void OnDown(const Brannock::UI::InputPoint& input) override;
    void OnUp(const Brannock::UI::InputPoint& input) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    Brannock::HapticType _vibrationDown = Brannock::HapticType::Selection;
    Brannock::HapticType _vibrationUp = Brannock::HapticType::Selection;
};

}  // namespace Geartide::UI::Buttons
