#pragma once

#include <string>

#include "Scripts/Analytics/AnalyticsProvider.h"

namespace Geartide::Analytics {

// The attribution back end, over the attribution SDK; in this game it gets the revenue events. Its
// developer key is a setting of the services config ("_devKey"); "_appId" is not used here.
class AppsFlyerAnalyticsProvider : public AnalyticsProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    // Initialises the SDK with the key, passes the player's GDPR consent as both consents, the
    // user id, and starts it.
    void Start() override;
    void Report(const AnalyticEvent& event) override;
    // Sends "af_purchase".
    void OnPurchaseCompleted(Shop::Product& product, const Shop::PurchaseResult& purchaseResult,
                             const Shop::PurchaseReason& reason) override;

private:
    std::string _devKey;
    std::string _appId;
};

}  // namespace Geartide::Analytics
