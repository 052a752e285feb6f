#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "UIFramework/Camera/RaycastType.h"

namespace Brannock::UI {

// One physics query a UI camera tries, on the layers of its mask (and of the camera's culling mask).
struct RaycastTarget {
    Brannock::UI::RaycastType RaycastType = Brannock::UI::RaycastType::Physics3D;
    int32_t LayerMask = 0;

    // "RaycastTarget(RaycastType: 1, LayerMask: 32)".
    std::string ToString() const;
};

// Stored as {"RaycastType": 0 | 1, "LayerMask": bits}.
void from_json(const nlohmann::json& json, RaycastTarget& target);

}  // namespace Brannock::UI
