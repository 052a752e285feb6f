/*
 * Reads effect groups and registry entries from JSON, and takes an effect's name from its
 * template.
 */
#include "FxManager/Fx.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"

void from_json(const nlohmann::json& j, EffectGroup& group) { group.Name = j.value("Name", std::string()); }

std::string Fx::Name() const { return Template ? Template->Json().value("name", std::string()) : std::string(); }

void from_json(const nlohmann::json& j, Fx& fx) {
    // Starts from the defaults, so that reading into a used object keeps nothing of its old
    // values.
    fx = Fx();
    if (auto it = j.find("Template"); it != j.end() && it->is_string()) {
        fx.Template = Engine::Template::Load(it->get<std::string>());
        if (!fx.Template) Engine::Debug::LogError("FX template '" + it->get<std::string>() + "' not found");
    }
    // Without a Group the entry belongs to the group with the empty name.
    if (auto it = j.find("Group"); it != j.end()) it->get_to(fx.Group);
    fx.InstancesCount = j.value("InstancesCount", 1);
}
