/*
 * Passes the game's events to the analytics SDK. ReadFields takes the settings from the services
 * config, Start activates the SDK with them, and Report sends an event by name, with its values as
 * JSON if it has some. A completed purchase becomes an event too and goes through the same Report.
 * The first-launch mark is kept in the player preferences, so it outlasts the run.
 */
#include "Scripts/Analytics/AppMetricaAnalyticsProvider.h"

#include <nlohmann/json.hpp>

#include "Analytics/AnalyticsSdk.h"
#include "Engine/Core/Debug.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Analytics/PlayerIdentity.h"

namespace Geartide::Analytics {

void AppMetricaAnalyticsProvider::ReadFields(const nlohmann::json& fields) {
    AnalyticsProvider::ReadFields(fields);
    // A field missing from the config leaves the member as it was, so the header's defaults hold;
    // a value of a type that cannot be converted throws.
    _apiKey = fields.value("_apiKey", _apiKey);
    _enableLogs = fields.value("_enableLogs", _enableLogs);
    _enableCrashReporting = fields.value("_enableCrashReporting", _enableCrashReporting);
    _enableLocationTracking = fields.value("_enableLocationTracking", _enableLocationTracking);
    _sessionTimeoutSeconds = fields.value("_sessionTimeoutSeconds", _sessionTimeoutSeconds);
}

bool AppMetricaAnalyticsProvider::IsFirstLaunch() { return !Engine::PlayerPrefs::HasKey(FirstLaunchKey); }

void AppMetricaAnalyticsProvider::SetIsFirstLaunch(bool value) {
    Engine::PlayerPrefs::SetInt(FirstLaunchKey, value ? 1 : 0);
}

void AppMetricaAnalyticsProvider::Start() {
    if (_apiKey.empty()) {
        Engine::Debug::LogError("API Key is not set.");
        return;
    }
    Sdk::AnalyticsSdk::Config config(_apiKey);
    config.firstActivationAsUpdate = IsFirstLaunch();
    config.logs = _enableLogs;
    config.crashReporting = _enableCrashReporting;
    config.locationTracking = _enableLocationTracking;
    config.sessionTimeout = _sessionTimeoutSeconds;
    config.userProfileId = PlayerIdentityId();
    Sdk::AnalyticsSdk::Instance().Activate(config);
    // From here on the key exists, so later starts no longer count as the first. A start without
    // an API key returns before this line and leaves the mark untouched.
    SetIsFirstLaunch(false);
}

void AppMetricaAnalyticsProvider::Report(const AnalyticEvent& event) {
    auto& sdk = Sdk::AnalyticsSdk::Instance();
    if (event.Values.empty())
        sdk.ReportEvent(event.Name);
    else
        sdk.ReportEvent(event.Name, event.ValuesJson());
    // The flush follows the report, so the forced event is already handed over when the buffer is
    // sent.
    if (event.Force) sdk.SendEventsBuffer();
}

void AppMetricaAnalyticsProvider::OnPurchaseCompleted(Shop::Product& product, const Shop::PurchaseResult& purchaseResult,
                                                      const Shop::PurchaseReason&) {
    const auto& metadata = purchaseResult.product.metadata;
    AnalyticEvent event("payment_succeed");
    event.Add("inapp_id", product.Id())
        .Add("currency", metadata.isoCurrencyCode)
        .Add("price", PriceText(metadata.localizedPrice))
        .Add("inapp_type", InAppTypeText(product));
    Report(event);
}

}  // namespace Geartide::Analytics
