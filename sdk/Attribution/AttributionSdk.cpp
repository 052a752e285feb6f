/*
 * Records the game's attribution calls as JSON lines through a JsonLinesFile. StartSdk, not
 * InitSdk, sets the flag that SendEvent reads, so an event sent between the two is still marked as
 * not started. The instance is created on first use and kept in host-local storage.
 */
#include "Attribution/AttributionSdk.h"

#include <memory>

#include "Engine/Core/HostLocal.h"

namespace Sdk {

namespace {
Engine::HostLocal<std::unique_ptr<AttributionSdk>> s_sdk;
}  // namespace

AttributionSdk& AttributionSdk::Instance() {
    auto& sdk = s_sdk.Get();
    if (!sdk) sdk = std::make_unique<AttributionSdk>();
    return *sdk;
}

void AttributionSdk::InitSdk(const std::string& devKey) { _file.Write({{"call", "initSDK"}, {"devKey", devKey}}); }

void AttributionSdk::SetConsentForGdprUser(bool hasConsentForDataUsage, bool hasConsentForAdsPersonalization) {
    _file.Write({{"call", "setConsentData"},
                 {"isUserSubjectToGDPR", true},
                 {"hasConsentForDataUsage", hasConsentForDataUsage},
                 {"hasConsentForAdsPersonalization", hasConsentForAdsPersonalization}});
}

void AttributionSdk::SetCustomerUserId(const std::optional<std::string>& id) {
    _file.Write({{"call", "setCustomerUserId"}, {"id", id ? nlohmann::ordered_json(*id) : nullptr}});
}

void AttributionSdk::StartSdk() {
    _file.Write({{"call", "startSDK"}});
    _started = true;
}

void AttributionSdk::SendEvent(const std::string& name, const Values& values) {
    // Starting from an explicit object makes an empty list come out as {} and not as null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 gives
    // {"a":"3","b":"2"}.
    for (const auto& [key, value] : values) object[key] = value;
    nlohmann::ordered_json line{{"call", "sendEvent"}, {"name", name}, {"values", object}};
    if (!_started) line["started"] = false;
    _file.Write(line);
}

}  // namespace Sdk
