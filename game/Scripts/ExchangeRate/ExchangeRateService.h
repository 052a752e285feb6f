#pragma once

#include <memory>
#include <span>

#include "Scripts/ExchangeRate/ExchangeRateConfig.h"
#include "Scripts/ExchangeRate/IExchangeRate.h"
#include "Scripts/Services/Service.h"

namespace Geartide::ExchangeRate {

// Prices resources in gems with the exchange-rate config's tiers and says whether an advert may
// pay the rest of a price. Starts after the configs service; answers nothing before its start.
class ExchangeRateService : public Tools::Service, public IExchangeRate {
public:
    // Loads the config; a table that cannot price amounts past its last row is logged as an error.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // The sum of the resources' gem prices (a remaining 0 still costs its first row), saturated at
    // the 32-bit limits.
    GameResource ConvertToGems(std::span<const GameResource> prices) override;
    // Lists of different lengths, or a pair of different currencies, answer no; empty lists yes;
    // otherwise every pair (remaining, full price) must allow it.
    bool IsAllowedPurchaseByAd(std::span<const GameResource> prices, std::span<const GameResource> initialPrices) override;

    // Nothing before the start step.
    const ExchangeRateConfig* Config() const { return _config.get(); }

private:
    const ExchangeRateConfig& RequireConfig() const;

    std::shared_ptr<ExchangeRateConfig> _config;
};

}  // namespace Geartide::ExchangeRate
