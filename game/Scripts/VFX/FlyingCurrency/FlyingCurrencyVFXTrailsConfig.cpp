/*
 * Maps effect names to particle looks read from the config's dictionary, and hands them out by
 * pointer to FlyingCurrency::Init.
 */
#include "Scripts/VFX/FlyingCurrency/FlyingCurrencyVFXTrailsConfig.h"

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Vfx {

const FlyingCurrencySettings* FlyingCurrencyVFXTrailsConfig::GetTrailSettingsFor(const std::string& type) const {
    // The pointer refers to the entry inside _settings, so it must not outlive the config or a
    // reload of its dictionary.
    return _settings.ContainsKey(type) ? &_settings.Item(type) : nullptr;
}

void FlyingCurrencyVFXTrailsConfig::FromJson(const nlohmann::json& json) {
    Configs::ConfigReading::ExpectObject(json, "the flying-currency trails config");
    Configs::ConfigReading::Read(json, "_settings", _settings);
}

void FlyingCurrencyVFXTrailsConfig::DescribeType(Brannock::UI::TypeBuilder<FlyingCurrencyVFXTrailsConfig>& type) {
    type.Base<Brannock::UI::BaseConfig<FlyingCurrencyVFXTrailsConfig>>().Attribute<Brannock::UI::ConfigAttribute>(
        "ConfigAssets/VFX");
}

}  // namespace Geartide::Vfx
