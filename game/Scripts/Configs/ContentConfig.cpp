/*
 * Looks up sprites and descriptions by content name in tables read from JSON. With a content type,
 * one table is searched and its default sprite covers a missing name; with a name alone, the four
 * icon tables are tried in turn and no default applies.
 */
#include "Scripts/Configs/ContentConfig.h"

#include <initializer_list>

namespace Geartide::Configs {

namespace {

// Points into the table without copying the entry, so the result must not be kept past the config
// or a new FromJson.
const ConfigSprite* Find(const ContentConfig::Icons& icons, const std::string& name) {
    return icons.ContainsKey(name) ? &icons.Item(name) : nullptr;
}

}  // namespace

void ContentConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the content config");
    ConfigReading::Read(json, "_areaIcons", _areaIcons);
    ConfigReading::Read(json, "_vehicleIcons", _vehicleIcons);
    ConfigReading::Read(json, "_designIcons", _designIcons);
    ConfigReading::Read(json, "_characterIcons", _characterIcons);
    ConfigReading::Read(json, "_defaultAreaSprite", _defaultAreaSprite);
    ConfigReading::Read(json, "_defaultVehicleIcon", _defaultVehicleIcon);
    ConfigReading::Read(json, "_defaultDesignIcon", _defaultDesignIcon);
    ConfigReading::Read(json, "_defaultCharacterIcon", _defaultCharacterIcon);
    ConfigReading::Read(json, "_descriptions", _descriptions);
}

std::shared_ptr<Engine::Sprite> ContentConfig::GetIcon(GlobalLevel::ContentType type, const std::string& name) const {
    using C = GlobalLevel::ContentType;
    const Icons* icons = nullptr;
    const ConfigSprite* fallback = nullptr;
    switch (type) {
        case C::Area: icons = &_areaIcons, fallback = &_defaultAreaSprite; break;
        case C::Vehicle: icons = &_vehicleIcons, fallback = &_defaultVehicleIcon; break;
        case C::Design: icons = &_designIcons, fallback = &_defaultDesignIcon; break;
        case C::Character: icons = &_characterIcons, fallback = &_defaultCharacterIcon; break;
        // Also catches numbers outside the enum, so past the switch both pointers are set.
        default: return nullptr;
    }
    const ConfigSprite* found = Find(*icons, name);
    // The default replaces a missing name only. An entry that is listed is used whatever its Get
    // returns.
    return (found ? found : fallback)->Get();
}

std::shared_ptr<Engine::Sprite> ContentConfig::GetIconByName(const std::string& name) const {
    for (const Icons* icons : {&_areaIcons, &_designIcons, &_vehicleIcons, &_characterIcons}) {
        // The first hit ends the search: a name held by both _designIcons and _vehicleIcons gives
        // the design icon.
        if (const ConfigSprite* found = Find(*icons, name)) return found->Get();
    }
    return nullptr;
}

const std::string* ContentConfig::GetDescription(const std::string& name) const {
    // Null means the name is not listed; a listed empty text comes back as a pointer to an empty
    // string.
    return _descriptions.ContainsKey(name) ? &_descriptions.Item(name) : nullptr;
}

}  // namespace Geartide::Configs
