/*
 * Reads the window layers from JSON; a missing key keeps the current value, and one of the wrong
 * type throws.
 */
#include "Scripts/UI/UIFlow/LayerManager.h"

#include <nlohmann/json.hpp>

namespace Geartide {

void LayerManager::FromJson(const nlohmann::json& json) {
    _page = json.value("_page", _page);
    _popup = json.value("_popup", _popup);
    _messageBox = json.value("_messageBox", _messageBox);
}

}  // namespace Geartide
