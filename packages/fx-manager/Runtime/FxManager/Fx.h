#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scene/Template.h"
#include "FxManager/EffectGroup.h"

// One entry of the effect registry: the template copies are made from, its group and how many
// copies are made ahead at start-up.
struct Fx {
    std::shared_ptr<Engine::Template> Template;
    EffectGroup Group;
    int InstancesCount = 1;

    // The template root's name, the effect's key everywhere; empty without a template.
    std::string Name() const;
};

// {"Template": content path of the template, "Group": {"Name"}, "InstancesCount": n}; a template
// that is missing leaves the entry without one.
void from_json(const nlohmann::json& j, Fx& fx);
