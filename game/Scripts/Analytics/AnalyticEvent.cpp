#include "Scripts/Analytics/AnalyticEvent.h"

#include <nlohmann/json.hpp>

namespace Geartide::Analytics {

std::string AnalyticEvent::ValuesJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A key given twice keeps its first place and its last value, as a JSON object can hold it once.
    for (const auto& [key, value] : Values) json[key] = value;
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Geartide::Analytics
