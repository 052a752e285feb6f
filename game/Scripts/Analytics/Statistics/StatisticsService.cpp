/*
 * Creates the five collectors when the service is registered; until then the getters return null.
 * The collectors' constructors look up the analytics and data services, so those must be
 * registered earlier.
 */
#include "Scripts/Analytics/Statistics/StatisticsService.h"

namespace Geartide::Analytics {

StatisticsService::StatisticsService() = default;
StatisticsService::~StatisticsService() = default;

Engine::Task<void> StatisticsService::OnRegistered(Brannock::Progresses&) {
    _technical = std::make_unique<TechnicalStatistics>();
    _levelup = std::make_unique<LevelupStatistics>();
    _resources = std::make_unique<ResourcesStatistics>();
    _ui = std::make_unique<UIStatistics>();
    _shop = std::make_unique<ShopStatistics>();
    co_return;
}

}  // namespace Geartide::Analytics
