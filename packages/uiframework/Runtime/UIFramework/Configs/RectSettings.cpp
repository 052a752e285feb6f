#include "UIFramework/Configs/RectSettings.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/Resources.h"

namespace Brannock::UI {

RectSettings& RectSettings::Instance() {
    static Engine::HostLocal<std::shared_ptr<RectSettings>> cached;
    auto& instance = cached.Get();
    if (instance && !instance->IsDestroyed()) return *instance;
    auto config = Engine::Resources::LoadJsonConfig<RectSettings>("Config/RectSettings", "Created new RectSettings");
    if (config.loaded) config.asset->SetName("RectSettings");
    instance = std::move(config.asset);
    return *instance;
}

void RectSettings::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object of settings");
    if (auto it = json.find("_targetEnvironmentSize"); it != json.end()) it->get_to(_targetEnvironmentSize);
}

}  // namespace Brannock::UI
