#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Analytics/AnalyticsProvider.h"

namespace Geartide::Analytics {

// The back end of the game's events, over the analytics SDK. Its key is a setting of the services
// config ("_apiKey"); without one the SDK stays unactivated.
class AppMetricaAnalyticsProvider : public AnalyticsProvider {
public:
    static constexpr const char* FirstLaunchKey = "IsFirstLaunch";

    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
    void Report(const AnalyticEvent& event) override;
    // Reports "payment_succeed" to this back end.
    void OnPurchaseCompleted(Shop::Product& product, const Shop::PurchaseResult& purchaseResult,
                             const Shop::PurchaseReason& reason) override;

    // True while the preference "IsFirstLaunch" is absent; the write stores 1 or 0.
    static bool IsFirstLaunch();
    static void SetIsFirstLaunch(bool value);

private:
    std::string _apiKey;
    bool _enableLogs = true;
    bool _enableCrashReporting = true;
    bool _enableLocationTracking = false;
    int32_t _sessionTimeoutSeconds = 300;
};

}  // namespace Geartide::Analytics
