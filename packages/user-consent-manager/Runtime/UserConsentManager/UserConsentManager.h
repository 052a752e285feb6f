#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "UserConsentManager/UserConsentContext.h"
#include "UserConsentManager/UserConsentLocalization.h"
#include "UserConsentManager/UserConsentSettings.h"

namespace Vantor::UserConsent {

enum class ATTManagerAuthorizationStatus { NotDetermined = 0, Authorised = 1, Denied = 2, Restricted = 3 };

// The consent library's entry: at the first start the GDPR window and, where the platform asks
// for it, its banner; later starts remember the answers. One per run, made on first use from the
// settings and localization assets.
class UserConsentManager {
public:
    static constexpr const char* ManagerVersion = "5.4.3";
    static constexpr const char* SettingsFileName = "UserConsentSettings";
    static constexpr const char* DefaultSettingsFileName = "UserConsentDefaultSettings";
    static constexpr const char* LocalizationFileName = "UserConsentLocalization";

    // Made on first use; throws std::runtime_error when the settings are missing or lack the GDPR
    // or CMP step (a later call tries again).
    static UserConsentManager& Instance();

    // Runs the steps without waiting; flowFinished is called once all have run. A step that fails
    // ends the flow: flowFailed gets its exception (without one the failure goes to the log).
    void StartFlow(std::function<void()> flowFinished, std::function<void(std::exception_ptr)> flowFailed = {});

    bool GdprConsent() const { return _userConsentContext.GdprConsent(); }
    bool NeedShowCmpButton() const;
    bool CmpIsReadyButNotShown() const;

    // Opens the window and ends when it was accepted; from the settings it changes no consent.
    Engine::Task<void> ShowGdprWindow(bool fromSettings, std::optional<std::string> languageCode = std::nullopt);
    Engine::Task<void> ShowCmpFromSettings();
    Engine::Task<void> TryShowCmpIfNeverShown();
    Engine::Task<void> ShowAtt();
    void CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& callback) const;
    static bool IsIosAttVersion() { return false; }
    // Withdraws the GDPR consent and clears the platform's user session.
    void RemoveConsent();

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    const UserConsentSettings& Settings() const { return *_userConsentSettings; }
    UserConsentLocalization& Localization() { return *_userConsentLocalization; }
    UserConsentContext& Context() { return _userConsentContext; }

    UserConsentManager();
    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;

private:
    Engine::Task<void> RunFlow();

    std::shared_ptr<UserConsentSettings> _userConsentSettings;
    std::shared_ptr<UserConsentLocalization> _userConsentLocalization;
    UserConsentContext _userConsentContext;
    GdprStep* _gdprStep = nullptr;
    CmpStep* _cmpStep = nullptr;
};

}  // namespace Vantor::UserConsent
