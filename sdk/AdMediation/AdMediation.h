#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Event.h"

namespace Sdk {

// The stand-in of the ad-mediation SDK: it initialises after a short delay and then raises its
// initialised callback; it keeps the privacy flags the game hands it. Adverts come with a later
// change of the game and will be served from here.
class AdMediation {
public:
    // The asset "Sdk/AdMediation" (content/Resources/Sdk/AdMediation.json):
    //   { "initializationDelay": 0.3, "countryCode": "DE" }
    struct Settings {
        // Unscaled seconds from InitializeSdk to the initialised callback.
        float initializationDelay = 0.3f;
        std::string countryCode = "DE";

        void FromJson(const nlohmann::json& json);
    };
    // What the initialised callback carries.
    struct SdkConfiguration {
        std::string countryCode;
        bool isSuccessfullyInitialized = false;
    };

    static constexpr const char* SettingsPath = "Sdk/AdMediation";

    // The SDK of the running host; its settings are read from the asset on first use.
    static AdMediation& Instance();
    static void Configure(Settings settings);

    const Settings& CurrentSettings() const { return _settings; }

    // Raised once, when the initialisation has finished.
    Engine::Event<const SdkConfiguration&> onSdkInitialized;

    // Starts the initialisation for the given ad units (none: every unit is initialised on its
    // first load); a second call does nothing.
    void InitializeSdk(std::vector<std::string> adUnitIds = {});
    bool IsInitialized() const { return _initialized; }

    void SetHasUserConsent(bool hasUserConsent) { _hasUserConsent = hasUserConsent; }
    // Nothing until the game has told it.
    std::optional<bool> HasUserConsent() const { return _hasUserConsent; }
    void SetDoNotSell(bool doNotSell) { _doNotSell = doNotSell; }
    std::optional<bool> IsDoNotSell() const { return _doNotSell; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    const std::string& UserId() const { return _userId; }

    // The debugger lists the networks and their state; headless it is a line of the log.
    void ShowMediationDebugger();

    AdMediation() = default;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

private:
    Settings _settings;
    bool _initializing = false;
    bool _initialized = false;
    std::vector<std::string> _adUnitIds;
    std::optional<bool> _hasUserConsent;
    std::optional<bool> _doNotSell;
    std::string _userId;
};

}  // namespace Sdk
