/*
 * Hands events and completed purchases to the attribution SDK. Start gives the SDK its key, the
 * player's consent and the user id before starting it, so all three are set by then. A purchase
 * does not pass through Report: it is built here with the af_ names and sent directly.
 */
#include "Scripts/Analytics/AppsFlyerAnalyticsProvider.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Attribution/AttributionSdk.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Analytics/PlayerIdentity.h"
#include "UserConsentManager/UserConsentManager.h"

namespace Geartide::Analytics {

namespace {

// The consent the player gave in the GDPR window (or withdrew since); none known is no consent.
bool GdprConsent() {
    // A failure to get the consent is logged and counts as a refusal, so Start carries on and the
    // SDK still starts, with both consents false.
    try {
        return Vantor::UserConsent::UserConsentManager::Instance().GdprConsent();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[AppsFlyerAnalyticsProvider] The consent is not known, none is passed: ") +
                                e.what());
        return false;
    }
}

}  // namespace

void AppsFlyerAnalyticsProvider::ReadFields(const nlohmann::json& fields) {
    AnalyticsProvider::ReadFields(fields);
    _devKey = fields.value("_devKey", _devKey);
    _appId = fields.value("_appId", _appId);
}

void AppsFlyerAnalyticsProvider::Start() {
    auto& sdk = Sdk::AttributionSdk::Instance();
    sdk.InitSdk(_devKey);
    // Asked once, so both consents passed below come from the same answer.
    const bool consent = GdprConsent();
    sdk.SetConsentForGdprUser(consent, consent);
    sdk.SetCustomerUserId(PlayerIdentityId());
    sdk.StartSdk();
}

void AppsFlyerAnalyticsProvider::Report(const AnalyticEvent& event) {
    // An event without values is sent with a map of one entry, not with an empty map.
    if (event.Values.empty())
        Sdk::AttributionSdk::Instance().SendEvent(event.Name, {{"", ""}});
    else
        Sdk::AttributionSdk::Instance().SendEvent(event.Name, event.Values);
}

void AppsFlyerAnalyticsProvider::OnPurchaseCompleted(Shop::Product& product, const Shop::PurchaseResult& purchaseResult,
                                                     const Shop::PurchaseReason&) {
    const auto& metadata = purchaseResult.product.metadata;
    // Revenue and currency come from the store metadata in the purchase result, the content id and
    // type from the game's product. The quantity is fixed, so each completed purchase counts as
    // one unit.
    Sdk::AttributionSdk::Instance().SendEvent("af_purchase", {{"af_revenue", PriceText(metadata.localizedPrice)},
                                                              {"af_currency", metadata.isoCurrencyCode},
                                                              {"af_quantity", "1"},
                                                              {"af_content_id", product.Id()},
                                                              {"af_content_type", InAppTypeText(product)}});
}

}  // namespace Geartide::Analytics
