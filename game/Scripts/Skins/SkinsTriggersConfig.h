#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Triggers/TriggerEventParams.h"
#include "Scripts/Triggers/UnlockType.h"

namespace Geartide {

// The unlock conditions of one skin and how they combine.
struct SkinsTriggersConfig {
    std::string Id;
    Triggers::UnlockType UnlockType = Triggers::UnlockType::None;
    std::vector<Triggers::TriggerEventParams> EventParams;

    // { "Id", "UnlockType", "EventParams": [ ... ] }, the unlock type by name or number.
    void FromJson(const nlohmann::json& json);
};

}  // namespace Geartide
