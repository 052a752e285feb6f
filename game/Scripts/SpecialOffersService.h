#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Event.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Shop/ISpecialOffers.h"
#include "Scripts/Shop/SpecialOffersDataManager.h"
#include "Scripts/Timer.h"

namespace Geartide::Shop {

// The shop's daily special offers: the takes left per currency and what each take gives, refilled
// every day at the configured time, on the wall clock, also while the world is paused. Everything
// but the timer is the data manager's.
class SpecialOffersService : public Tools::Service, public ISpecialOffers {
public:
    SpecialOffersService();
    ~SpecialOffersService() override;

    // Raised after each refill the timer brought; the shop refreshes its packs on it.
    Engine::Event<> AttemptTimerElapsed;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Null before the start step.
    SpecialOffersDataManager* DataManager() const { return _dataManager.get(); }
    Engine::TimeSpan CurrentRefreshTimeLeft() const override;
    void RecalculateOffersData(const std::vector<SpecialOfferConfig>& offersConfigs) override;
    std::optional<OfferModel> GetOfferModel(Geartide::Currency currency) override;
    // Uses one take, free first; false when none is left (or before the start step).
    bool SubscribeAttempt(Geartide::Currency currency) override;
    Engine::Event<>& AttemptRefreshed() override { return AttemptTimerElapsed; }

private:
    Engine::Task<void> StartTimerAsync();
    void StartTimer();
    Engine::Task<void> RestartTimerAsync();
    void OnAttemptRefreshTimerElapsed();

    UI::Timer _attemptRefreshTimer;
    std::unique_ptr<SpecialOffersDataManager> _dataManager;
    Engine::ScopedSubscription _elapsed;
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Geartide::Shop
