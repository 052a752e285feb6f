#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "UIFramework/Configs/BaseConfig.h"

namespace Brannock::UI {

// The UI settings asset, "ConfigAssets/Settings/SettingsConfig":
//   { "_disableCameraWhenAllPopupsClosed": false, "_disableCameraWhenAllMessageBoxClosed": false,
//     "_allowOneFrameClick": false, "_maxScreenSize": [width, height] }
class SettingsConfig final : public BaseConfig<SettingsConfig> {
public:
    static bool DisableCameraWhenAllPopupsClosed() { return Instance()._disableCameraWhenAllPopupsClosed; }
    static bool DisableCameraWhenAllMessageBoxClosed() { return Instance()._disableCameraWhenAllMessageBoxClosed; }
    // A touch that goes down and up in one input frame may click.
    static bool AllowOneFrameClick() { return Instance()._allowOneFrameClick; }
    // World units; 0 or less leaves an axis unlimited.
    static glm::vec2 MaxScreenSize() { return Instance()._maxScreenSize; }

    void FromJson(const nlohmann::json& json);
    static void DescribeType(TypeBuilder<SettingsConfig>& type);

private:
    bool _disableCameraWhenAllPopupsClosed = false;
    bool _disableCameraWhenAllMessageBoxClosed = false;
    bool _allowOneFrameClick = false;
    glm::vec2 _maxScreenSize{0, 0};
};

}  // namespace Brannock::UI
