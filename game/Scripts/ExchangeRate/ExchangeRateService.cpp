/*
 * Loads the exchange-rate config at registration and answers purchase questions from it, list by
 * list, leaving the price of each single resource to the config. Questions that need the config go
 * through RequireConfig, which throws until the load is done.
 */
#include "Scripts/ExchangeRate/ExchangeRateService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"

namespace Geartide::ExchangeRate {

Engine::Task<void> ExchangeRateService::OnRegistered(Brannock::Progresses&) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::logic_error("The exchange rate service needs the configs service.");
    _config = co_await configs->GetAsync<ExchangeRateConfig>();
    // Problems are logged but do not stop the start; a lookup that reaches such a table may still
    // throw later.
    for (const auto& problem : _config->Problems())
        Engine::Debug::LogError("[ExchangeRateService] ExchangeRateConfig: " + problem + ".");
}

const ExchangeRateConfig& ExchangeRateService::RequireConfig() const {
    if (!_config) throw std::logic_error("The exchange rates are asked for before their config was loaded.");
    return *_config;
}

GameResource ExchangeRateService::ConvertToGems(std::span<const GameResource> prices) {
    const ExchangeRateConfig& config = RequireConfig();
    // Summed in 64 bits and clamped once at the end, so an intermediate sum beyond 32 bits does
    // not wrap.
    int64_t gems = 0;
    for (const auto& price : prices) gems += config.GetGemsPrice(price);
    gems = std::clamp<int64_t>(gems, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return GameResource(static_cast<int32_t>(gems), Currency::Gems);
}

bool ExchangeRateService::IsAllowedPurchaseByAd(std::span<const GameResource> prices,
                                                std::span<const GameResource> initialPrices) {
    // Mismatched or empty lists are answered before the config is needed, so they do not throw
    // even before the load.
    if (prices.size() != initialPrices.size()) return false;
    if (prices.empty()) return true;
    const ExchangeRateConfig& config = RequireConfig();
    // Entries are paired by position, so both lists must name their currencies in the same order;
    // the first pair that refuses ends the check.
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (prices[i].Currency() != initialPrices[i].Currency()) return false;
        if (!config.IsAllowedPurchaseByAd(prices[i].Currency(), prices[i].Amount(), initialPrices[i].Amount()))
            return false;
    }
    return true;
}

}  // namespace Geartide::ExchangeRate
