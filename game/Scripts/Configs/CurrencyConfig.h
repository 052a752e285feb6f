#pragma once

#include <memory>
#include <string>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/Currency.h"

namespace Engine {
class Sprite;
}

namespace Geartide::Configs {

// The currencies' icons and descriptions.
class CurrencyConfig : public LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // None when the currency has no icon.
    std::shared_ptr<Engine::Sprite> GetCurrencySprite(Geartide::Currency currency) const;
    // None when the currency has no description.
    const std::string* GetCurrencyDescription(Geartide::Currency currency) const;

private:
    Brannock::SerializedDictionary<Geartide::Currency, ConfigSprite> _currencyIcons;
    Brannock::SerializedDictionary<Geartide::Currency, std::string> _descriptions;
};

}  // namespace Geartide::Configs
