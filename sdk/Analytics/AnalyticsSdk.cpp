/*
 * Turns the game's analytics calls into JSON records and hands them to a JsonLinesFile. Activate
 * sets a flag that both ReportEvent overloads read, so an event reported too early is marked in
 * its own record. The instance is created on first use and kept in host-local storage.
 */
#include "Analytics/AnalyticsSdk.h"

#include <memory>

#include "Engine/Core/HostLocal.h"

namespace Sdk {

namespace {
Engine::HostLocal<std::unique_ptr<AnalyticsSdk>> s_sdk;
}  // namespace

AnalyticsSdk& AnalyticsSdk::Instance() {
    auto& sdk = s_sdk.Get();
    if (!sdk) sdk = std::make_unique<AnalyticsSdk>();
    return *sdk;
}

void AnalyticsSdk::Activate(const Config& config) {
    nlohmann::ordered_json values;
    values["apiKey"] = config.apiKey;
    values["firstActivationAsUpdate"] = config.firstActivationAsUpdate;
    values["logs"] = config.logs;
    values["crashReporting"] = config.crashReporting;
    values["locationTracking"] = config.locationTracking;
    values["sessionTimeout"] = config.sessionTimeout;
    // An unset profile id is written as JSON null, so the key is present either way.
    values["userProfileId"] = config.userProfileId ? nlohmann::ordered_json(*config.userProfileId) : nullptr;
    _file.Write({{"call", "activate"}, {"config", values}});
    _activated = true;
}

void AnalyticsSdk::ReportEvent(const std::string& name) {
    nlohmann::ordered_json line{{"call", "reportEvent"}, {"name", name}};
    if (!_activated) line["activated"] = false;
    _file.Write(line);
}

void AnalyticsSdk::ReportEvent(const std::string& name, const std::string& valuesJson) {
    nlohmann::ordered_json line{{"call", "reportEvent"}, {"name", name}};
    // The values as the object they are; a text that is not JSON is kept as it came.
    auto values = nlohmann::ordered_json::parse(valuesJson, nullptr, false);
    // The parse is told not to throw, so bad text arrives here as a discarded value: {"level":3}
    // is stored under "values" as an object, level=3 under "valuesText" as a string.
    if (values.is_discarded())
        line["valuesText"] = valuesJson;
    else
        line["values"] = std::move(values);
    if (!_activated) line["activated"] = false;
    _file.Write(line);
}

void AnalyticsSdk::SendEventsBuffer() { _file.Write({{"call", "sendEventsBuffer"}}); }

}  // namespace Sdk
