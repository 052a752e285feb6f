/*
 * Formats a raycast target as text and fills one from JSON, where both keys must be present.
 */
#include "UIFramework/Camera/RaycastTarget.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Brannock::UI {

std::string RaycastTarget::ToString() const {
    return "RaycastTarget(RaycastType: " + std::to_string(static_cast<int>(RaycastType)) +
           ", LayerMask: " + std::to_string(LayerMask) + ")";
}

void from_json(const nlohmann::json& json, RaycastTarget& target) {
    const int type = Engine::JsonNumber::Read<int>(json.at("RaycastType"), "RaycastType");
    // Tested before the cast, so JSON can only bring in the kinds UICamera::Raycast handles; a 2
    // throws here.
    if (type != 0 && type != 1) throw std::invalid_argument("RaycastType must be 0 (Physics3D) or 1 (Physics2D)");
    target.RaycastType = static_cast<RaycastType>(type);
    target.LayerMask = Engine::JsonNumber::Read<int32_t>(json.at("LayerMask"), "LayerMask");
}

}  // namespace Brannock::UI
