#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/Popup.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

class MultiText;

namespace Data {
class SettingsDataManager;
}
namespace UI::Buttons {
class AnimatedToggle;
}

// The settings: the sound, music and vibration switches, the player's id and the app's version,
// and the consent manager's consent and privacy screens. The switches show the saved settings
// and write them when flipped. Fields: those of the popup, _userIDText, _vercionText (MultiText),
// _toggleSound, _toggleMusic, _toggleVibration (AnimatedToggle), _consentSettingsButton,
// _privacySettingsButton.
class SettingsPopup final : public Popup {
    ENGINE_COMPONENT(SettingsPopup)

public:
    static constexpr const char* PlayerIdPrefix = "Player ID: ";

    SettingsPopup() = default;
    // A copy has the template's parts, and no listeners or settings.
    SettingsPopup(const SettingsPopup& other);
    ~SettingsPopup() override;

    MultiText* UserIdText() const { return _userIDText.Get(); }
    MultiText* VersionText() const { return _vercionText.Get(); }
    UI::Buttons::AnimatedToggle* SoundToggle() const { return _toggleSound.Get(); }
    UI::Buttons::AnimatedToggle* MusicToggle() const { return _toggleMusic.Get(); }
    UI::Buttons::AnimatedToggle* VibrationToggle() const { return _toggleVibration.Get(); }
    Brannock::UI::BaseButton* ConsentSettingsButton() const { return _consentSettingsButton.Get(); }
    Brannock::UI::BaseButton* PrivacySettingsButton() const { return _privacySettingsButton.Get(); }

    Engine::Task<void> OnCreate() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnShowComplete() override;

private:
    void SetSounds(bool value);
    void SetMusic(bool value);
    void SetVibrations(bool value);
    Engine::Task<void> OnConsentSettingsButtonClick();
    Engine::Task<void> OnPrivacySettingsButtonClick();
    // Each switch at its saved value at once, then in or out of its showing state.
    void ShowSavedValues(bool isShowing);
    void UpdatePrivacySettingsButton();

    Engine::Ref<MultiText> _userIDText;
    Engine::Ref<MultiText> _vercionText;
    Engine::Ref<UI::Buttons::AnimatedToggle> _toggleSound;
    Engine::Ref<UI::Buttons::AnimatedToggle> _toggleMusic;
    Engine::Ref<UI::Buttons::AnimatedToggle> _toggleVibration;
    Engine::Ref<Brannock::UI::BaseButton> _consentSettingsButton;
    Engine::Ref<Brannock::UI::BaseButton> _privacySettingsButton;
    Data::SettingsDataManager* _settingsDataManager = nullptr;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide
