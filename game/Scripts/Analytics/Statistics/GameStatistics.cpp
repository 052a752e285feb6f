/*
 * Turns game events into analytics reports. The collectors look up their services in the
 * constructor, subscribe there, and forward each event to the analytics service. The service
 * pointers are fetched once and kept, so a service registered later is not noticed by a collector
 * already made. Without the analytics service the events are dropped; without player data the
 * level and currency collectors subscribe to nothing.
 */
#include "Scripts/Analytics/Statistics/GameStatistics.h"

#include <cstdlib>
#include <typeindex>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Analytics/AnalyticsService.h"
#include "Scripts/Data/CurrencyTransactionInfo.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/UIFlow/Page.h"

namespace Geartide::Analytics {

LevelupStatistics::LevelupStatistics() {
    _analyticsService = Tools::Services::Get<AnalyticsService>();
    if (auto* data = Tools::Services::Get<DataService>()) _playerData = data->Player();
    if (_playerData) _levelChanged = _playerData->LevelChanged.Subscribe([this] { OnLevelChanged(); });
}

void LevelupStatistics::OnLevelChanged() {
    // The player data needs no check here: the subscription that leads to this call exists only if
    // it was found.
    if (_analyticsService) _analyticsService->ReportLevelUp(_playerData->Level());
}

ResourcesStatistics::ResourcesStatistics() {
    _analyticsService = Tools::Services::Get<AnalyticsService>();
    auto* data = Tools::Services::Get<DataService>();
    if (!data || !data->Player()) return;
    _received = data->Player()->CurrencyReceived.Subscribe(
        [this](const Data::CurrencyTransactionInfo& info) { DataOnCurrencyReceived(info); });
    _spent = data->Player()->CurrencySpent.Subscribe(
        [this](const Data::CurrencyTransactionInfo& info) { DataOnCurrencySpent(info); });
}

void ResourcesStatistics::DataOnCurrencyReceived(const Data::CurrencyTransactionInfo& info) {
    if (_analyticsService)
        _analyticsService->ReportResourceIncome(info.Currency, info.Amount, info.TotalBefore, info.GamePlacement);
}

void ResourcesStatistics::DataOnCurrencySpent(const Data::CurrencyTransactionInfo& info) {
    // The amount goes out as a magnitude, the direction being told by the method called: a
    // spending stored as -50 is reported as 50.
    if (_analyticsService)
        _analyticsService->ReportResourceOutcome(info.Currency, std::abs(info.Amount), info.TotalBefore, info.GamePlacement);
}

ShopStatistics::ShopStatistics() {
    _analyticsService = Tools::Services::Get<AnalyticsService>();
    // The event is static and covers every page, so the handler has to filter.
    _pageOpenStarted = Page::OpenStarted.Subscribe([this](Page* page) { OnPageOpenStarted(page); });
}

void ShopStatistics::OnPageOpenStarted(Page* page) {
    // Exactly the shop page, not a page derived from it.
    if (!page || Engine::TypeRegistry::NameOf(std::type_index(typeid(*page))) != ShopPageName) return;
    if (_analyticsService) _analyticsService->ReportOpenShop(AnalyticsService::Way::Manual, AnalyticsService::Placement::MainPage);
}

}  // namespace Geartide::Analytics
