#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Analytics/AnalyticsSdk.h"
#include "Attribution/AttributionSdk.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Analytics/AnalyticsService.h"
#include "Scripts/Analytics/AnalyticsTypes.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/IdentityService.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IPurchaseCompletion.h"
#include "Scripts/Shop/Data/Product.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace AnalyticsTests {

using Json = nlohmann::json;
// What a stand-in wrote, in its members' order.
using Line = nlohmann::ordered_json;

// AnalyticsRun hands this over before it boots the host and reads fields, because the JSON from
// Providers names its classes by string.
inline void RegisterAnalyticsTestTypes() {
    Geartide::Tools::RegisterServiceTypes();
    Geartide::Shop::RegisterInAppType();
    Geartide::Analytics::RegisterAnalyticsTypes();
}

// The lines a stand-in wrote into the data folder.
inline std::vector<Line> Lines(const TestSupport::TempFolder& folder, const char* fileName) {
    std::vector<Line> lines;
    // A file that can't be opened leaves the stream failed, so the loop ends at once and the
    // result is empty, the same as for a file without lines.
    std::ifstream in(folder.Path() / fileName);
    for (std::string line; std::getline(in, line);) lines.push_back(Line::parse(line));
    return lines;
}
inline std::vector<Line> AnalyticsLines(const TestSupport::TempFolder& folder) {
    return Lines(folder, Sdk::AnalyticsSdk::FileName);
}
inline std::vector<Line> AttributionLines(const TestSupport::TempFolder& folder) {
    return Lines(folder, Sdk::AttributionSdk::FileName);
}
// The lines of one call.
inline std::vector<Line> Calls(const std::vector<Line>& lines, const std::string& call) {
    std::vector<Line> out;
    // Lines are const here, so each must carry a "call" key: the JSON library's const operator[]
    // does not add a missing one.
    for (const auto& line : lines)
        if (line["call"] == call) out.push_back(line);
    return out;
}

// Both providers are listed whatever the flags say; a flag changes just "_enabled". The key passed
// in reaches the first provider, the second has a fixed one.
inline Json Providers(bool appMetrica, bool appsFlyer, const std::string& apiKey = "test-key") {
    return Json{{"_providers",
                 {{{"type", "AppMetricaAnalyticsProvider"}, {"fields", {{"_enabled", appMetrica}, {"_apiKey", apiKey}}}},
                  {{"type", "AppsFlyerAnalyticsProvider"}, {"fields", {{"_enabled", appsFlyer}, {"_devKey", "test-dev-key"}}}}}}};
}

// A product of the shop, as the purchase service raises it.
struct TestProduct : Geartide::Shop::Product {
    void ApplyPurchase() override {}
};

// The purchase service as the analytics service hears it.
struct Purchases : Geartide::Tools::Service, Geartide::Shop::IPurchaseCompletion {
    // Completed() returns this same object by reference, so whoever subscribes through the
    // interface hears what Complete raises.
    Engine::Event<Geartide::Shop::Product&, const Geartide::Shop::PurchaseResult&, const Geartide::Shop::PurchaseReason&> completed;
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    Engine::Event<Geartide::Shop::Product&, const Geartide::Shop::PurchaseResult&, const Geartide::Shop::PurchaseReason&>&
    Completed() override {
        return completed;
    }

    // The price text stays "1,99 €" whatever price is passed; the number alone varies. Product and
    // result are locals handed to listeners by reference, so a listener must not hold on to them
    // after Raise returns.
    void Complete(const std::string& id, double price, const char* kind = "premium") {
        TestProduct product;
        product.FromJson(Json{{"_id", id}, {"_type", 1}, {"_inAppType", kind}});
        Geartide::Shop::PurchaseResult result;
        result.result = Sdk::PurchaseStore::ResultCode::Success;
        result.product = {id, {"1,99 €", price, "EUR"}};
        completed.Raise(product, result, Geartide::Shop::PurchaseReason{"Test", true});
    }
};

// One run on a data folder: the data service, the purchases and the analytics service started,
// after the identity service when asked.
struct AnalyticsRun {
    explicit AnalyticsRun(const TestSupport::TempFolder& folder, const Json& fields = Providers(true, true),
                          bool withIdentity = false)
        : host(folder.DataOptions()) {
        TestSupport::RegisterTypes(&RegisterAnalyticsTestTypes);
        host.BootEmpty();
        analytics.ReadFields(fields);
        // Registration of the whole set comes before the first Start, so a service that looks up
        // another while starting finds it.
        Geartide::Tools::Services::RegisterService(data);
        Geartide::Tools::Services::RegisterService(purchases);
        if (withIdentity) Geartide::Tools::Services::RegisterService(identity);
        Geartide::Tools::Services::RegisterService(analytics);
        Start(data);
        if (withIdentity) Start(identity);
        Start(analytics);
    }
    void Start(Geartide::Tools::Service& service) {
        Brannock::Progresses progresses;
        auto task = service.OnRegistered(progresses);
        host.RunUntil([&] { return task.IsCompleted(); }, 10);
        // Rethrows what the start threw, so a failed start ends the constructor instead of leaving
        // a half-started run.
        task.Result();
    }

    // Declared first, so it is built before the services and destroyed after them.
    Engine::TestHost host;
    Geartide::DataService data;
    Purchases purchases;
    // Built in each run, but registered and started just when withIdentity is set.
    Geartide::Tools::IdentityService identity;
    Geartide::Analytics::AnalyticsService analytics;
};

}  // namespace AnalyticsTests
