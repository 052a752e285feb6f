#include "UIFramework/Configs/RectSettings.h"

#include "Engine/Core/Debug.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/Resources.h"

namespace Brannock::UI {

RectSettings& RectSettings::Instance() {
    if (s_instance && !s_instance->IsDestroyed()) return *s_instance;
    if (auto json = Engine::Resources::LoadJson("Config/RectSettings")) {
        try {
            auto asset = std::make_shared<RectSettings>();
            asset->FromJson(*json);
            asset->SetName("RectSettings");
            s_instance = asset;
            return *s_instance;
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                std::string("The resource 'Config/RectSettings' couldn't be read as RectSettings: ") + e.what());
        }
    }
    s_instance = std::make_shared<RectSettings>();
    Engine::Debug::LogError("Created new RectSettings");
    return *s_instance;
}

void RectSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object of settings");
    if (auto it = json.find("_targetEnvironmentSize"); it != json.end()) it->get_to(_targetEnvironmentSize);
}

}  // namespace Brannock::UI
