#pragma once

#include <memory>

#include "Scripts/Analytics/Statistics/GameStatistics.h"
#include "Scripts/Analytics/Statistics/TechnicalStatistics.h"
#include "Scripts/Services/Service.h"

namespace Geartide::Analytics {

// Holds the collectors that turn game-wide events into analytics reports. Starts after the
// analytics service and the data service.
class StatisticsService : public Tools::Service {
public:
    StatisticsService();
    ~StatisticsService() override;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    TechnicalStatistics* Technical() const { return _technical.get(); }
    LevelupStatistics* Levelup() const { return _levelup.get(); }
    ResourcesStatistics* Resources() const { return _resources.get(); }
    UIStatistics* UI() const { return _ui.get(); }
    ShopStatistics* Shop() const { return _shop.get(); }

private:
    std::unique_ptr<TechnicalStatistics> _technical;
    std::unique_ptr<LevelupStatistics> _levelup;
    std::unique_ptr<ResourcesStatistics> _resources;
    std::unique_ptr<UIStatistics> _ui;
    std::unique_ptr<ShopStatistics> _shop;
};

}  // namespace Geartide::Analytics
