#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Ads/ShowResult.h"
#include "Scripts/Analytics/AnalyticEvent.h"
#include "Scripts/Analytics/Data/IAdvertAnalytics.h"
#include "Scripts/Analytics/Data/IMarkerPurchaseAnalytics.h"
#include "Scripts/Analytics/GamePlacement.h"
#include "Scripts/Analytics/IAnalyticsProvider.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Tutorials/ITutorialAnalytics.h"

namespace Geartide {
class DataService;
}

namespace Geartide::Analytics {

// The one place that turns what happened into analytics events. Its back ends ("_providers" of
// its services config entry) are started in list order, the enabled ones only; nearly every
// event goes to the AppMetricaAnalyticsProvider alone, and every completed purchase to every
// configured back end, enabled or not. With the preference "AnalyticsService.LogEnabled" at 1,
// each event sent logs one line per back end that got it.
class AnalyticsService : public Tools::Service,
                         public Tutorials::ITutorialAnalytics,
                         public IMarkerPurchaseAnalytics,
                         public IAdvertAnalytics {
public:
    static constexpr const char* LogEnabledKey = "AnalyticsService.LogEnabled";

    using AdType = IAdvertAnalytics::AdType;
    // Sent as its number.
    enum class Way : int32_t { None = 0, Manual = 1, Automatic = 2 };
    // Where the shop was opened from; 0 to 8 name screens this game does not have.
    enum class Placement : int32_t { MainPage = 9 };

    // Which windows are on top when an event is made: the view classes of the top page, popup and
    // message box. Its text is {"page":...,"popup":...,"message":...} without the absent ones.
    struct ApplicationContext {
        ApplicationContext();
        std::optional<std::type_index> TopPage;
        std::optional<std::type_index> TopPopup;
        std::optional<std::type_index> TopMessage;
        std::string ToString() const;
    };

    AnalyticsService();
    ~AnalyticsService() override;

    void ReadFields(const nlohmann::json& fields) override;
    // Starts the enabled back ends in list order and listens to completed purchases. Two enabled
    // back ends of one class fail it.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Registers a back end under its class; a second one of that class throws.
    void AddProvider(IAnalyticsProvider& provider);
    IAnalyticsProvider* GetProvider(std::type_index type) const;
    template <class T>
    T* GetProvider() const {
        return static_cast<T*>(GetProvider(std::type_index(typeid(T))));
    }
    // Every configured back end, in list order, enabled or not.
    std::vector<IAnalyticsProvider*> Providers() const;

    // To every registered back end, in registration order.
    void Report(const AnalyticEvent& event);
    // To the back end of exactly that class; dropped when there is none.
    void Report(std::type_index provider, const AnalyticEvent& event);
    template <class T>
    void Report(const AnalyticEvent& event) {
        Report(std::type_index(typeid(T)), event);
    }

    static bool EnableAnalyticsLog();
    static void SetEnableAnalyticsLog(bool enabled);
    // Whether the internet connection service reports a connection; false without one.
    static bool HasConnection();

    void ReportAdsAvailable(AdType adType, const std::string& placement, Ads::ShowResult result) override;
    void ReportAdsShowStarted(AdType adType, const std::string& placement, Ads::ShowResult result) override;
    void ReportAdsShowCompleted(AdType adType, const std::string& placement, Ads::ShowResult result) override;
    void ReportLevelUp(int32_t level);
    void ReportMarkerPurchase(const std::string& id, int32_t level, int32_t location);
    void ReportOpenShop(Way way, Placement placement);
    void ReportResourceIncome(Currency currency, int32_t income, int32_t totalBeforeIncome, GamePlacement place);
    void ReportResourceOutcome(Currency currency, int32_t outcome, int32_t totalBeforeOutcome, GamePlacement place);
    void ReportApplicationLoadTime(int64_t durationMilliseconds);
    void ReportFPS(int32_t fpsCount);
    void ReportException(const std::string& condition, const std::string& stacktrace);
    void ReportTutorialStep(const std::string& stepName);
    // ITutorialAnalytics: numbers the step the first time the tutorial reports it and sends it.
    void AutoIncrementTutorialStep(const std::string& tutorial, const std::string& step) override;
    // Hooks that report nothing.
    void TutorialStep(const std::string&, const std::string&) {}
    void HardTutorialCompleted() override {}
    // IMarkerPurchaseAnalytics: counts the marker in the location, then reports it.
    void OnMarkerPurchased(const std::string& markerId, int32_t level, int32_t location) override;

private:
    void Send(IAnalyticsProvider& provider, const AnalyticEvent& event);
    void ReportAds(const char* name, AdType adType, const std::string& placement, Ads::ShowResult result);
    void OnPurchaseCompleted(Shop::Product& product, const Shop::PurchaseResult& result, const Shop::PurchaseReason& reason);

    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
    // The enabled back ends by class, in start order.
    std::vector<std::pair<std::type_index, IAnalyticsProvider*>> _availableProviders;
    DataService* _dataService = nullptr;
    Engine::ScopedSubscription _purchaseCompleted;
};

}  // namespace Geartide::Analytics
