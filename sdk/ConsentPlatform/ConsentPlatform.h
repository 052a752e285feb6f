#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Event.h"

namespace Sdk {

// The stand-in of the consent-management platform's SDK: a rule set decides where consent must be
// collected, the SDK initialises after a short delay and reports its readiness, shows its first
// layer (the banner) and reports what the user answered. Headless, the banner is shown to nobody:
// it stays up until AnswerFirstLayer is called (by a test, or by whoever plays the user). The
// user's answer is kept in the engine's preferences, as the platform keeps it on a device, so a
// later launch is not asked again until the session is cleared.
class ConsentPlatform {
public:
    // The stand-in's answers, the asset "Sdk/ConsentPlatform" (content/Resources/Sdk/ConsentPlatform.json):
    //   { "initializationDelay": 0.5, "initializationError": "", "collectConsent": false,
    //     "bannerRequired": false, "country": "DE", "region": "", "services": [ { "id": ..., "name": ... } ] }
    struct Settings {
        // Unscaled seconds from Initialize to its answer.
        float initializationDelay = 0.5f;
        // Not empty: the initialisation fails with this message.
        std::string initializationError;
        // Whether the rule set asks for consent at the user's location.
        bool collectConsent = false;
        bool bannerRequired = false;
        std::string country = "DE";
        std::string region;
        struct Service {
            std::string id;
            std::string name;
        };
        std::vector<Service> services;

        void FromJson(const nlohmann::json& json);
    };

    static constexpr const char* SettingsPath = "Sdk/ConsentPlatform";
    // The preference key of the user's answer, 1 once answered.
    static constexpr const char* SessionKey = "ConsentPlatform.UserSession";

    struct ServiceConsent {
        std::string templateId;
        std::string name;
        bool status = false;
    };
    struct ReadyStatus {
        bool shouldCollectConsent = false;
        bool bannerRequiredAtLocation = false;
        std::vector<ServiceConsent> consents;
        std::string countryCode;
        std::string regionCode;
    };
    struct UserResponse {
        bool acceptedAll = false;
        std::vector<ServiceConsent> consents;
    };
    struct MediatedConsent {
        std::string name;
        std::string templateId;
        bool mediated = false;
    };

    // The SDK of the running host; its settings are read from the asset on first use.
    static ConsentPlatform& Instance();
    // Replaces the settings of this run (tests, a host that plays another device).
    static void Configure(Settings settings);

    const Settings& CurrentSettings() const { return _settings; }

    void SetRulesetId(std::string id) { _rulesetId = std::move(id); }
    const std::string& RulesetId() const { return _rulesetId; }
    void SetInitTimeout(int milliseconds) { _initTimeout = milliseconds; }
    void SetRequestTimeout(int milliseconds) { _requestTimeout = milliseconds; }
    int InitTimeout() const { return _initTimeout; }
    int RequestTimeout() const { return _requestTimeout; }
    void SetDebugMode(bool debug) { _debugMode = debug; }
    bool DebugMode() const { return _debugMode; }
    void SetConsentMediation(bool enabled) { _consentMediation = enabled; }
    bool ConsentMediation() const { return _consentMediation; }
    void SetDisableSystemBackButton(bool disabled) { _disableSystemBackButton = disabled; }
    bool DisableSystemBackButton() const { return _disableSystemBackButton; }

    // Raised while consents are applied to the other SDKs: started, one per consent, finished.
    Engine::Event<> consentMediationStarted;
    Engine::Event<const MediatedConsent&> consentApplied;
    Engine::Event<> consentMediationFinished;

    // Starts the initialisation; after the delay exactly one of the two is called. Without a rule
    // set id it fails. A second call while one runs or after success does nothing.
    void Initialize(std::function<void(const ReadyStatus&)> onReady, std::function<void(const std::string&)> onError);
    bool IsInitialized() const { return _initialized; }

    // Shows the banner; the callback gets the user's answer. Refused (logged) before the
    // initialisation or while a banner is up.
    void ShowFirstLayer(std::function<void(const UserResponse&)> onResponse);
    bool IsFirstLayerShown() const { return static_cast<bool>(_onResponse); }
    // The user's tap on the banner: accept all or deny all. False when no banner is up.
    bool AnswerFirstLayer(bool acceptAll);

    // Forgets the user's answer.
    void ClearUserSession(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure);

    ConsentPlatform() = default;
    ConsentPlatform(const ConsentPlatform&) = delete;
    ConsentPlatform& operator=(const ConsentPlatform&) = delete;

private:
    ReadyStatus Status() const;
    std::vector<ServiceConsent> Consents(bool status) const;
    void Mediate(const std::vector<ServiceConsent>& consents);

    Settings _settings;
    std::string _rulesetId;
    int _initTimeout = 0;
    int _requestTimeout = 0;
    bool _debugMode = false;
    bool _consentMediation = false;
    bool _disableSystemBackButton = false;
    bool _initializing = false;
    bool _initialized = false;
    std::function<void(const UserResponse&)> _onResponse;
};

}  // namespace Sdk
