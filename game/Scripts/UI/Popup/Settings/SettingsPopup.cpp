/*
 * Shows the saved sound, music and vibration settings as toggles and writes each flip straight
 * back to the settings manager. OnCreate has to succeed first: it checks the template's
 * references, finds the manager and subscribes the handlers that the later steps rely on. On each
 * show the texts and the privacy button are refreshed, then the toggles are set once before the
 * open animation and again after it. The two consent buttons run mediation screens with popup
 * input blocked meanwhile.
 */
#include "Scripts/UI/Popup/Settings/SettingsPopup.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Ads/Mediation.h"
#include "Scripts/Data/SettingsDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Buttons/AnimatedToggle.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "Scripts/Utility/DeviceUtils.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide {

using UI::Buttons::AnimatedToggle;

// The subscriptions are left out because their handlers capture this: a copied one would still act
// on the source popup. The copy gets its own, and its settings manager, when its OnCreate runs.
SettingsPopup::SettingsPopup(const SettingsPopup& other)
    : Popup(other),
      _userIDText(other._userIDText),
      _vercionText(other._vercionText),
      _toggleSound(other._toggleSound),
      _toggleMusic(other._toggleMusic),
      _toggleVibration(other._toggleVibration),
      _consentSettingsButton(other._consentSettingsButton),
      _privacySettingsButton(other._privacySettingsButton) {}

SettingsPopup::~SettingsPopup() = default;

Engine::Task<void> SettingsPopup::OnCreate() {
    // The checks come before any use, since the code below and OnShowStart dereference these
    // references without testing them. The first gap in table order is the one reported: with both
    // _toggleMusic and _toggleVibration missing, the error names _toggleMusic.
    const std::pair<const char*, bool> required[] = {
        {"_userIDText", static_cast<bool>(_userIDText)},
        {"_vercionText", static_cast<bool>(_vercionText)},
        {"_toggleSound", static_cast<bool>(_toggleSound)},
        {"_toggleMusic", static_cast<bool>(_toggleMusic)},
        {"_toggleVibration", static_cast<bool>(_toggleVibration)},
        {"_consentSettingsButton", static_cast<bool>(_consentSettingsButton)},
        {"_privacySettingsButton", static_cast<bool>(_privacySettingsButton)},
    };
    for (const auto& [field, present] : required)
        if (!present) throw std::runtime_error(std::string("[SettingsPopup] The popup's template has no ") + field + ".");
    auto* data = Tools::Services::FindService<DataService>();
    _settingsDataManager = data ? data->Settings() : nullptr;
    if (!_settingsDataManager) throw std::runtime_error("[SettingsPopup] There are no saved settings: the data service has not started.");

    // Dropping earlier subscriptions keeps a repeated OnCreate from running a handler twice for
    // one flip or click.
    _subscriptions.clear();
    _subscriptions.push_back(_toggleSound->ValueChanged.Subscribe([this](bool value) { SetSounds(value); }));
    _subscriptions.push_back(_toggleMusic->ValueChanged.Subscribe([this](bool value) { SetMusic(value); }));
    _subscriptions.push_back(_toggleVibration->ValueChanged.Subscribe([this](bool value) { SetVibrations(value); }));
    // The click handler returns nothing and cannot await, so the task is detached with Forget.
    _subscriptions.push_back(_consentSettingsButton->Click.Subscribe([this] { OnConsentSettingsButtonClick().Forget(); }));
    _subscriptions.push_back(_privacySettingsButton->Click.Subscribe([this] { OnPrivacySettingsButtonClick().Forget(); }));
    return {};
}

void SettingsPopup::SetSounds(bool value) { _settingsDataManager->SetSound(value); }
void SettingsPopup::SetMusic(bool value) { _settingsDataManager->SetMusic(value); }
void SettingsPopup::SetVibrations(bool value) { _settingsDataManager->SetVibration(value); }

Engine::Task<void> SettingsPopup::OnShowStart() {
    _userIDText->SetValue(PlayerIdPrefix + Utility::DeviceUtils::DeviceId());
    _vercionText->SetValue(Engine::Application::Version());
    UpdatePrivacySettingsButton();
    return Popup::OnShowStart();
}

Engine::Task<void> SettingsPopup::PlayOpenAnimation() {
    // Set before the base animation starts, so that the popup does not open on the template's
    // toggle values.
    ShowSavedValues(true);
    co_await Popup::PlayOpenAnimation();
}

Engine::Task<void> SettingsPopup::OnShowComplete() {
    ShowSavedValues(false);
    return Popup::OnShowComplete();
}

void SettingsPopup::ShowSavedValues(bool isShowing) {
    const std::pair<AnimatedToggle*, bool> toggles[] = {
        {_toggleSound.Get(), _settingsDataManager->Sound()},
        {_toggleMusic.Get(), _settingsDataManager->Music()},
        {_toggleVibration.Get(), _settingsDataManager->Vibration()},
    };
    // The value goes in before PrepareForShowing, so the showing state is entered or left with the
    // saved value already in place.
    for (const auto& [toggle, saved] : toggles) {
        if (!toggle) continue;
        toggle->ForceSetValue(saved);
        toggle->PrepareForShowing(isShowing);
    }
}

void SettingsPopup::UpdatePrivacySettingsButton() {
    // Runs on every show and again after the privacy screen, because the mediation's answer can
    // differ between the two.
    if (Brannock::UI::BaseButton* button = _privacySettingsButton.Get())
        button->GetSceneObject()->SetActive(Mediation::ShowPrivacySettingsButton());
}

Engine::Task<void> SettingsPopup::OnConsentSettingsButtonClick() {
    // The scope lives in the coroutine's frame, so input stays blocked until the awaited screen
    // ends and is released on return or exception. No member is touched after the await, hence no
    // guard on this.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
    co_await Mediation::ShowConsentSettings();
}

Engine::Task<void> SettingsPopup::OnPrivacySettingsButtonClick() {
    // Unlike the consent handler, this one uses the popup after the await. The reference turns
    // empty if the popup is destroyed meanwhile, and the button update is then skipped.
    Engine::Ref<SettingsPopup> self(this);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
    co_await Mediation::ShowPrivacySettings();
    if (self) UpdatePrivacySettingsButton();
}

void SettingsPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_userIDText", _userIDText);
    reader.ReadRef(fields, "_vercionText", _vercionText);
    reader.ReadRef(fields, "_toggleSound", _toggleSound);
    reader.ReadRef(fields, "_toggleMusic", _toggleMusic);
    reader.ReadRef(fields, "_toggleVibration", _toggleVibration);
    reader.ReadRef(fields, "_consentSettingsButton", _consentSettingsButton);
    reader.ReadRef(fields, "_privacySettingsButton", _privacySettingsButton);
}

// Points a copy's references at its own parts. A new reference field belongs here, in ReadFields
// and in the copy constructor alike.
void SettingsPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_userIDText, _vercionText, _toggleSound, _toggleMusic, _toggleVibration, _consentSettingsButton,
              _privacySettingsButton);
}

}  // namespace Geartide
