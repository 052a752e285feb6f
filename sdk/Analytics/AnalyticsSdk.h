#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "JsonLines/JsonLinesFile.h"

namespace Sdk {

// The stand-in of the analytics SDK (AppMetrica service). It keeps what the game hands it as JSON
// lines in the data folder's file "analytics-events.jsonl", one line per call:
//   {"call":"activate","config":{...}}, {"call":"reportEvent","name":...[,"values":{...}]},
//   {"call":"sendEventsBuffer"}.
// Events reported before the activation are kept with "activated": false: the service drops them.
class AnalyticsSdk {
public:
    static constexpr const char* FileName = "analytics-events.jsonl";

    // The activation configuration, built from the API key.
    struct Config {
        explicit Config(std::string key) : apiKey(std::move(key)) {}
        std::string apiKey;
        bool firstActivationAsUpdate = false;
        bool logs = false;
        bool crashReporting = true;
        bool locationTracking = true;
        int32_t sessionTimeout = 10;
        std::optional<std::string> userProfileId;
    };

    // The SDK of the running host.
    static AnalyticsSdk& Instance();

    void Activate(const Config& config);
    bool IsActivated() const { return _activated; }
    // An event by its name alone, or with a JSON text of values.
    void ReportEvent(const std::string& name);
    void ReportEvent(const std::string& name, const std::string& valuesJson);
    // Sends the buffered events now.
    void SendEventsBuffer();

    AnalyticsSdk() = default;
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

private:
    JsonLinesFile _file{FileName};
    bool _activated = false;
};

}  // namespace Sdk
