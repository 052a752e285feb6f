/*
 * Reads two tables keyed by currency and answers lookups from them, with null for a currency that
 * is not listed.
 */
#include "Scripts/Configs/CurrencyConfig.h"

#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Configs {

void CurrencyConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the currency config");
    RegisterConfigTypes();
    ConfigReading::Read(json, "_currencyIcons", _currencyIcons);
    ConfigReading::Read(json, "_descriptions", _descriptions);
}

std::shared_ptr<Engine::Sprite> CurrencyConfig::GetCurrencySprite(Geartide::Currency currency) const {
    ConfigSprite sprite;
    // The entry is taken out into the local, whose Get supplies the shared pointer.
    // GetCurrencyDescription instead points into its table and depends on this config staying
    // alive.
    return _currencyIcons.TryGetValue(currency, sprite) ? sprite.Get() : nullptr;
}

const std::string* CurrencyConfig::GetCurrencyDescription(Geartide::Currency currency) const {
    return _descriptions.ContainsKey(currency) ? &_descriptions.Item(currency) : nullptr;
}

}  // namespace Geartide::Configs
