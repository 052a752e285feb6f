/*
 * Holds one agent skin entry: FromJson writes the fields and the const getters read them. The enum
 * type is written with its namespace because the getter AgentType hides that name inside the
 * class.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Configs/AgentType.h"
#include "Scripts/Configs/SkinViewId.h"

namespace Geartide {

// A view that a kind of agent wears.
class AgentSkinConfig {
public:
    const std::string& Id() const { return _id; }
    Geartide::AgentType AgentType() const { return _agentType; }
    SkinViewId ViewId() const { return _viewId; }

    void FromJson(const nlohmann::json& json);

private:
    std::string _id;
    Geartide::AgentType _agentType = Geartide::AgentType::Mechanic;
    SkinViewId _viewId = SkinViewId::Man_Main;
};

}  // namespace Geartide
