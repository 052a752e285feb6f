#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "JsonLines/JsonLinesFile.h"

namespace Sdk {

// The stand-in of the attribution SDK (AppsFlyer service). It keeps what the game hands it as
// JSON lines in the data folder's file "attribution-events.jsonl", one line per call:
//   {"call":"initSDK","devKey":...}, {"call":"setConsentData",...}, {"call":"setCustomerUserId",...},
//   {"call":"startSDK"}, {"call":"sendEvent","name":...,"values":{...}}.
// Events sent before the start are kept with "started": false: the service drops them.
class AttributionSdk {
public:
    static constexpr const char* FileName = "attribution-events.jsonl";
    // A text-to-text dictionary, in the order its entries were added.
    using Values = std::vector<std::pair<std::string, std::string>>;

    // The SDK of the running host.
    static AttributionSdk& Instance();

    // No app id is passed on this platform.
    void InitSdk(const std::string& devKey);
    void SetConsentForGdprUser(bool hasConsentForDataUsage, bool hasConsentForAdsPersonalization);
    // Nothing clears the id.
    void SetCustomerUserId(const std::optional<std::string>& id);
    void StartSdk();
    bool IsStarted() const { return _started; }
    void SendEvent(const std::string& name, const Values& values);

    AttributionSdk() = default;
    AttributionSdk(const AttributionSdk&) = delete;
    AttributionSdk& operator=(const AttributionSdk&) = delete;

private:
    JsonLinesFile _file{FileName};
    bool _started = false;
};

}  // namespace Sdk
