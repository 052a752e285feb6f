#pragma once

#include "Engine/Core/Event.h"

namespace Geartide {
class Page;
namespace Data {
class PlayerDataManager;
struct CurrencyTransactionInfo;
}  // namespace Data
}  // namespace Geartide

namespace Geartide::Analytics {

class AnalyticsService;

// Reports each level the player reaches.
class LevelupStatistics {
public:
    LevelupStatistics();

private:
    void OnLevelChanged();

    AnalyticsService* _analyticsService = nullptr;
    Data::PlayerDataManager* _playerData = nullptr;
    Engine::ScopedSubscription _levelChanged;
};

// Reports every currency income and spending with where it happened.
class ResourcesStatistics {
public:
    ResourcesStatistics();

private:
    void DataOnCurrencyReceived(const Data::CurrencyTransactionInfo& info);
    void DataOnCurrencySpent(const Data::CurrencyTransactionInfo& info);

    AnalyticsService* _analyticsService = nullptr;
    Engine::ScopedSubscription _received;
    Engine::ScopedSubscription _spent;
};

// Reports nothing.
class UIStatistics {};

// Reports each opening of the shop page.
class ShopStatistics {
public:
    // The shop page's class name: the page comes with the shop's screens.
    static constexpr const char* ShopPageName = "ShopPage";

    ShopStatistics();

private:
    void OnPageOpenStarted(Page* page);

    AnalyticsService* _analyticsService = nullptr;
    Engine::ScopedSubscription _pageOpenStarted;
};

}  // namespace Geartide::Analytics
