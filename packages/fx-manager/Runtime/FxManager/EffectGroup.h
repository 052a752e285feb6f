#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// A group of effects; only its name matters, so two groups with one name are one group.
struct EffectGroup {
    std::string Name;

    bool operator==(const EffectGroup& other) const { return Name == other.Name; }
};

// {"Name": text}
void from_json(const nlohmann::json& j, EffectGroup& group);
