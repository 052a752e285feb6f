/*
 * Turns the press and the release of a button into two haptic requests, ignoring where the pointer
 * is.
 */
#include "Scripts/UI/Buttons/BaseUiButton.h"

#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Managers/VibrationManager.h"

namespace Geartide::UI::Buttons {

BaseUiButton::~BaseUiButton() = default;

void BaseUiButton::OnDown(const Brannock::UI::InputPoint& input) {
    (void)input;
    Managers::VibrationManager::Vibrate(_vibrationDown, false);
}

void BaseUiButton::OnUp(const Brannock::UI::InputPoint& input) {
    (void)input;
    Managers::VibrationManager::Vibrate(_vibrationUp, false);
}

void BaseUiButton::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseButton::ReadFields(fields, reader);
    // The two kinds are read separately, so press and release can feel different; both start as
    // Selection.
    reader.Read(fields, "_vibrationDown", _vibrationDown);
    reader.Read(fields, "_vibrationUp", _vibrationUp);
}

}  // namespace Geartide::UI::Buttons
