/*
 * Provides the shared rect settings and fills them from JSON, rejecting anything but an object.
 */
#include "UIFramework/Configs/RectSettings.h"

#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/Resources.h"

namespace Brannock::UI {

RectSettings& RectSettings::Instance() {
    return Engine::Resources::Config<RectSettings>("Config/RectSettings", "Created new RectSettings");
}

void RectSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object of settings");
    // An absent key keeps the present size, so a partial asset is valid.
    if (auto it = json.find("_targetEnvironmentSize"); it != json.end()) it->get_to(_targetEnvironmentSize);
}

}  // namespace Brannock::UI
