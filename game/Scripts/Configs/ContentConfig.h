#pragma once

#include <memory>
#include <string>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Engine {
class Sprite;
}

namespace Geartide::Configs {

// The icons and descriptions of the content that levels open, by content name.
class ContentConfig : public LoadableConfig {
public:
    using Icons = Brannock::SerializedDictionary<std::string, ConfigSprite>;

    void FromJson(const nlohmann::json& json) override;

    // The name's icon in the type's table, else that type's default icon; none for None or any
    // other type.
    std::shared_ptr<Engine::Sprite> GetIcon(GlobalLevel::ContentType type, const std::string& name) const;
    // The icon of the first table that holds the name: areas, designs, vehicles, characters.
    std::shared_ptr<Engine::Sprite> GetIconByName(const std::string& name) const;
    const std::string* GetDescription(const std::string& name) const;

private:
    Icons _areaIcons;
    Icons _vehicleIcons;
    Icons _designIcons;
    Icons _characterIcons;
    ConfigSprite _defaultAreaSprite;
    ConfigSprite _defaultVehicleIcon;
    ConfigSprite _defaultDesignIcon;
    ConfigSprite _defaultCharacterIcon;
    Brannock::SerializedDictionary<std::string, std::string> _descriptions;
};

}  // namespace Geartide::Configs
