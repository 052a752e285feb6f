#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/VFX/FlyingCurrency/FlyingCurrencySettings.h"
#include "UIFramework/Configs/BaseConfig.h"

namespace Geartide::Vfx {

// The looks of the universal flying-currency particle by currency effect name, in
// "ConfigAssets/VFX/FlyingCurrencyVFXTrailsConfig":
//   { "_settings": { "_dictionary": [ { "Key": "FlightGems", "Value": { settings } }, ... ] } }
class FlyingCurrencyVFXTrailsConfig final : public Brannock::UI::BaseConfig<FlyingCurrencyVFXTrailsConfig> {
public:
    // The settings of the effect name; none when it has none.
    const FlyingCurrencySettings* GetTrailSettingsFor(const std::string& type) const;

    void FromJson(const nlohmann::json& json);
    static void DescribeType(Brannock::UI::TypeBuilder<FlyingCurrencyVFXTrailsConfig>& type);

private:
    Brannock::SerializedDictionary<std::string, FlyingCurrencySettings> _settings;
};

}  // namespace Geartide::Vfx
