/*
 * Builds the analytics back ends from config and sends them the game's events. ReadFields creates
 * the back ends, and OnRegistered then puts the enabled ones in _availableProviders, keyed by
 * concrete class, and starts them. The named report methods build an AnalyticEvent and address it
 * to the AppMetrica back end alone, while the plain Report reaches every enabled one. Both ways
 * end in Send, which also writes the optional log line. Several events carry an
 * ApplicationContext, a snapshot of the views on top at that moment.
 */
#include "Scripts/Analytics/AnalyticsService.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Analytics/AppMetricaAnalyticsProvider.h"
#include "Scripts/Analytics/Data/AnalyticsDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/InternetConnectionService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide::Analytics {

namespace {

const char* AdTypeName(AnalyticsService::AdType type) {
    switch (type) {
        case AnalyticsService::AdType::banner: return "banner";
        case AnalyticsService::AdType::interstitial: return "interstitial";
        case AnalyticsService::AdType::rewarded: return "rewarded";
    }
    // Reached by a value that none of the cases names, such as a number cast to the type.
    return "unknown";
}

// Only the main page goes out by name; another placement is sent as its decimal number, so a value
// of 3 becomes "3".
std::string PlacementName(AnalyticsService::Placement placement) {
    if (placement == AnalyticsService::Placement::MainPage) return "MainPage";
    return std::to_string(static_cast<int32_t>(placement));
}

template <class TManager>
std::optional<std::type_index> TopViewType() {
    auto top = TManager::TopContext();
    // With nothing open there is no type, and ToString then leaves the key out.
    if (!top) return std::nullopt;
    return top->ViewType();
}

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which bytes above 127 have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

AnalyticsService::ApplicationContext::ApplicationContext()
    : TopPage(TopViewType<PageManager>()), TopPopup(TopViewType<PopupManager>()), TopMessage(TopViewType<MessageManager>()) {}

// With a page open but no popup or message, the object holds "page" alone; with nothing open it is
// {}.
std::string AnalyticsService::ApplicationContext::ToString() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (TopPage) json["page"] = Engine::TypeRegistry::NameOf(*TopPage);
    if (TopPopup) json["popup"] = Engine::TypeRegistry::NameOf(*TopPopup);
    if (TopMessage) json["message"] = Engine::TypeRegistry::NameOf(*TopMessage);
    return json.dump();
}

AnalyticsService::AnalyticsService() = default;
AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::ReadFields(const nlohmann::json& fields) {
    // Must run before OnRegistered: _availableProviders holds plain pointers to the objects that
    // are let go here.
    _providers.clear();
    auto list = fields.find("_providers");
    if (list == fields.end()) return;
    // A list of the wrong kind stops the load with an exception, whereas a bad entry inside it is
    // logged and skipped, so one mistake does not cost the other back ends.
    if (!list->is_array()) throw std::invalid_argument("\"_providers\" must be a list of back ends");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        const std::string at = "[AnalyticsService] _providers[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Engine::Debug::LogError(at + ": an entry needs a \"type\" naming a back end class.");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        auto provider = Engine::TypeRegistry::Create<IAnalyticsProvider>(type);
        if (!provider) {
            Engine::Debug::LogError(at + ": unknown back end type '" + type + "'; it is left out.");
            continue;
        }
        // The settings are optional; without "fields" the back end keeps its defaults. A disabled
        // back end is still created and kept in _providers.
        if (auto settings = entry.find("fields"); settings != entry.end()) provider->ReadFields(*settings);
        _providers.push_back(std::move(provider));
    }
}

Engine::Task<void> AnalyticsService::OnRegistered(Brannock::Progresses&) {
    _dataService = Tools::Services::Get<DataService>();
    for (const auto& provider : _providers) {
        if (!provider->Enabled()) continue;
        // Added before it starts, so an event reported to it during Start already finds it. A
        // disabled one is neither added nor started, and Report passes it by.
        AddProvider(*provider);
        provider->Start();
    }
    // The purchase source is optional: without one the service runs on and subscribes to nothing.
    if (auto* purchases = Tools::Services::FindService<Shop::IPurchaseCompletion>()) {
        _purchaseCompleted = purchases->Completed().Subscribe(
            [this](Shop::Product& product, const Shop::PurchaseResult& result, const Shop::PurchaseReason& reason) {
                OnPurchaseCompleted(product, result, reason);
            });
    }
    co_return;
}

void AnalyticsService::AddProvider(IAnalyticsProvider& provider) {
    // typeid on the reference gives the object's concrete class, not the interface. This allows
    // one enabled back end per class; a second one of the same class throws.
    const std::type_index type(typeid(provider));
    if (GetProvider(type))
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    Engine::TypeRegistry::NameOf(type));
    _availableProviders.emplace_back(type, &provider);
}

// Matches the exact class only, so asking by a base class finds nothing. Null also stands for a
// back end that is configured but disabled.
IAnalyticsProvider* AnalyticsService::GetProvider(std::type_index type) const {
    for (const auto& [key, provider] : _availableProviders)
        if (key == type) return provider;
    return nullptr;
}

// Lists the disabled back ends too. The pointers are borrowed and stay valid only while the
// service keeps its list.
std::vector<IAnalyticsProvider*> AnalyticsService::Providers() const {
    std::vector<IAnalyticsProvider*> out;
    for (const auto& provider : _providers) out.push_back(provider.get());
    return out;
}

void AnalyticsService::Report(const AnalyticEvent& event) {
    for (const auto& [type, provider] : _availableProviders) Send(*provider, event);
}

void AnalyticsService::Report(std::type_index type, const AnalyticEvent& event) {
    // An event for a back end that is absent or disabled is dropped without a word, so callers
    // need no test of their own.
    if (auto* provider = GetProvider(type)) Send(*provider, event);
}

void AnalyticsService::Send(IAnalyticsProvider& provider, const AnalyticEvent& event) {
    // The event goes out before the log switch is read, and the JSON text for the log is built
    // only when the switch is on.
    provider.Report(event);
    if (!EnableAnalyticsLog()) return;
    // Built by appends: a chain of + on a temporary trips the release build's overlap warning.
    std::string line = "[";
    line += Engine::TypeRegistry::NameOf(std::type_index(typeid(provider)));
    line += "] ";
    line += event.Name;
    line += ": ";
    line += event.ValuesJson();
    Engine::Debug::Log(line);
}

// Read from the preferences for each event sent, so a change takes effect with the next one. A
// missing key or a value other than 1 means off.
bool AnalyticsService::EnableAnalyticsLog() { return Engine::PlayerPrefs::GetInt(LogEnabledKey, 0) == 1; }

void AnalyticsService::SetEnableAnalyticsLog(bool enabled) { Engine::PlayerPrefs::SetInt(LogEnabledKey, enabled ? 1 : 0); }

bool AnalyticsService::HasConnection() {
    auto* connection = Tools::Services::FindService<Tools::InternetConnectionService>();
    // No connection service counts as no connection.
    return connection && connection->IsConnected();
}

// Shared by the three advert reports, which differ only in the event name. The connection is
// looked up at the moment of reporting and sent as "1" or "0".
void AnalyticsService::ReportAds(const char* name, AdType adType, const std::string& placement, Ads::ShowResult result) {
    AnalyticEvent event(name);
    event.Add("ad_type", AdTypeName(adType))
        .Add("placement", placement)
        .Add("result", Ads::ToText(result))
        .Add("connection", HasConnection() ? 1 : 0);
    Report<AppMetricaAnalyticsProvider>(event);
}

void AnalyticsService::ReportAdsAvailable(AdType adType, const std::string& placement, Ads::ShowResult result) {
    ReportAds("video_ads_available", adType, placement, result);
}

void AnalyticsService::ReportAdsShowStarted(AdType adType, const std::string& placement, Ads::ShowResult result) {
    ReportAds("video_ads_started", adType, placement, result);
}

void AnalyticsService::ReportAdsShowCompleted(AdType adType, const std::string& placement, Ads::ShowResult result) {
    ReportAds("video_ads_watch", adType, placement, result);
}

void AnalyticsService::ReportLevelUp(int32_t level) {
    Report<AppMetricaAnalyticsProvider>(AnalyticEvent("level_up").Add("level", level));
}

void AnalyticsService::ReportMarkerPurchase(const std::string& id, int32_t level, int32_t location) {
    // Without the data service or its analytics data the event still goes out, with both counts at
    // 0.
    auto* data = _dataService ? _dataService->Analytics() : nullptr;
    // The event name itself varies with the marker: id "oven" at level 2 gives "oven_2".
    AnalyticEvent event(id + "_" + std::to_string(level));
    event.Add("structure_name", id)
        .Add("structure_count", data ? data->GetPurchasedMarkersCount(location) : 0)
        .Add("structure_count_global", data ? data->GetTotalPurchasedMarkersCount() : 0)
        .Add("create_type", "buy");
    Report<AppMetricaAnalyticsProvider>(event);
}

void AnalyticsService::OnMarkerPurchased(const std::string& markerId, int32_t level, int32_t location) {
    // Recorded before the report, which reads the counts back; in the other order they would lack
    // this purchase.
    if (_dataService && _dataService->Analytics()) _dataService->Analytics()->OnMarkerPurchased(location);
    ReportMarkerPurchase(markerId, level, location);
}

void AnalyticsService::ReportOpenShop(Way way, Placement placement) {
    AnalyticEvent event("shop");
    // The way is sent as its number, while the placement goes through PlacementName.
    event.Add("open_shop_way", static_cast<int32_t>(way))
        .Add("placement", PlacementName(placement))
        .Add("context", ApplicationContext().ToString());
    Report<AppMetricaAnalyticsProvider>(event);
}

void AnalyticsService::ReportResourceIncome(Currency currency, int32_t income, int32_t totalBeforeIncome, GamePlacement place) {
    // The currency is part of the event name, so each currency has an event of its own. The total
    // is the caller's figure from before the income; nothing is worked out here.
    AnalyticEvent event(Geartide::ToString(currency) + "_income");
    event.Add("income", income)
        .Add("total_before_income", totalBeforeIncome)
        .Add("place", ToString(place))
        .Add("context", ApplicationContext().ToString());
    Report<AppMetricaAnalyticsProvider>(event);
}

void AnalyticsService::ReportResourceOutcome(Currency currency, int32_t outcome, int32_t totalBeforeOutcome,
                                             GamePlacement place) {
    AnalyticEvent event(Geartide::ToString(currency) + "_outcome");
    event.Add("outcome", outcome)
        .Add("total_before_outcome", totalBeforeOutcome)
        .Add("place", ToString(place))
        .Add("context", ApplicationContext().ToString());
    Report<AppMetricaAnalyticsProvider>(event);
}

void AnalyticsService::ReportApplicationLoadTime(int64_t durationMilliseconds) {
    Report<AppMetricaAnalyticsProvider>(AnalyticEvent("app_loaded").Add("duration", durationMilliseconds));
}

void AnalyticsService::ReportFPS(int32_t fpsCount) {
    AnalyticEvent event("fps");
    event.Add("count", fpsCount).Add("context", ApplicationContext().ToString());
    Report<AppMetricaAnalyticsProvider>(event);
}

void AnalyticsService::ReportException(const std::string& condition, const std::string& stacktrace) {
    AnalyticEvent event("engine_exception");
    event.Add("exception", condition).Add("stack_trace", stacktrace);
    Report<AppMetricaAnalyticsProvider>(event);
}

void AnalyticsService::ReportTutorialStep(const std::string& stepName) {
    // Forced, so a buffering back end does not hold the step back. The name is lowered here for
    // every caller: "010_OpenDoor" is sent as "010_opendoor".
    Report<AppMetricaAnalyticsProvider>(AnalyticEvent("tutorial", true).Add("step_name", Lower(stepName)));
}

void AnalyticsService::AutoIncrementTutorialStep(const std::string& tutorial, const std::string& step) {
    auto* data = _dataService ? _dataService->Tutorial() : nullptr;
    if (!data) return;
    int32_t index = 0;
    // The data manager decides whether this step gets a number; if it refuses, nothing is
    // reported.
    if (!data->TryIncrementAnalyticsStepIndex(tutorial, step, index)) return;
    char number[24];
    // Steps are numbered in tens with at least three digits: index 3 gives "030", 12 gives "120"
    // and 100 gives "1000". The index is widened before the multiplication, since a 32-bit product
    // would overflow above 214748364.
    std::snprintf(number, sizeof number, "%03lld", static_cast<long long>(index) * 10);
    ReportTutorialStep(std::string(number) + "_" + step);
}

void AnalyticsService::OnPurchaseCompleted(Shop::Product& product, const Shop::PurchaseResult& result,
                                           const Shop::PurchaseReason& reason) {
    for (const auto& provider : _providers) provider->OnPurchaseCompleted(product, result, reason);
}

}  // namespace Geartide::Analytics
