/*
 * Gives the interface a currency's icon and a short text for an amount.
 */
#include "Scripts/CurrencyExtensions.h"

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/CurrencyConfig.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

std::shared_ptr<Engine::Sprite> CurrencyExtensions::Sprite(Currency currency) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    auto config = configs ? configs->Get<Configs::CurrencyConfig>() : nullptr;
    return config ? config->GetCurrencySprite(currency) : nullptr;
}

std::string CurrencyExtensions::GetCurrencyAmountDisplayText(int32_t amount) {
    if (amount < 100000) return std::to_string(amount);
    // Integer division drops the rest, so 100999 is "100k". Negative amounts never get here and
    // print in full.
    return std::to_string(amount / 1000) + "k";
}

}  // namespace Geartide
