/*
 * Reads the UI settings from JSON and describes the type, including the folder from which
 * BaseConfig builds the asset's path.
 */
#include "UIFramework/Configs/SettingsConfig.h"

#include "Engine/Math/JsonMath.h"

namespace Brannock::UI {

void SettingsConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object of settings");
    // The current value serves as the default, so an absent key changes nothing, while a value of
    // the wrong type makes the JSON library throw.
    _disableCameraWhenAllPopupsClosed =
        json.value("_disableCameraWhenAllPopupsClosed", _disableCameraWhenAllPopupsClosed);
    _disableCameraWhenAllMessageBoxClosed =
        json.value("_disableCameraWhenAllMessageBoxClosed", _disableCameraWhenAllMessageBoxClosed);
    _allowOneFrameClick = json.value("_allowOneFrameClick", _allowOneFrameClick);
    if (auto it = json.find("_maxScreenSize"); it != json.end()) it->get_to(_maxScreenSize);
}

void SettingsConfig::DescribeType(TypeBuilder<SettingsConfig>& type) {
    // BaseConfig::Folder finds this attribute through the description; changing the folder moves
    // the path that Instance loads from.
    type.Base<BaseConfig<SettingsConfig>>()
        .Attribute<ConfigAttribute>("ConfigAssets/Settings")
        .Field("_disableCameraWhenAllPopupsClosed", &SettingsConfig::_disableCameraWhenAllPopupsClosed, false)
        .Field("_disableCameraWhenAllMessageBoxClosed", &SettingsConfig::_disableCameraWhenAllMessageBoxClosed, false)
        .Field("_allowOneFrameClick", &SettingsConfig::_allowOneFrameClick, false)
        .Field("_maxScreenSize", &SettingsConfig::_maxScreenSize, false);
}

}  // namespace Brannock::UI
