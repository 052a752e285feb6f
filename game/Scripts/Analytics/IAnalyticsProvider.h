#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Analytics/AnalyticEvent.h"
#include "Scripts/Shop/Data/IPurchaseCompletion.h"

namespace Geartide::Analytics {

// One analytics back end, made from the analytics service's entry of the services config.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual bool Enabled() const = 0;
    virtual void Start() = 0;
    virtual void Report(const AnalyticEvent& event) = 0;
    // Every completed purchase, whether the provider is enabled or not.
    virtual void OnPurchaseCompleted(Shop::Product& product, const Shop::PurchaseResult& purchaseResult,
                                     const Shop::PurchaseReason& reason) = 0;
    // The provider's settings from its config entry ("fields").
    virtual void ReadFields(const nlohmann::json& fields) = 0;
};

}  // namespace Geartide::Analytics
